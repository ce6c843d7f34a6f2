       IDENTIFICATION DIVISION.
       PROGRAM-ID. FWRECS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OUT-FILE ASSIGN TO "records.dat"
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD OUT-FILE.
       01 OUT-REC.
          05 R-BIN-SHORT   PIC S9(4)  COMP.
          05 R-BIN-INT     PIC S9(9)  COMP.
          05 R-BIN-LONG    PIC S9(18) COMP.
          05 R-NAT-SHORT   PIC S9(4)  COMP-5.
          05 R-NAT-INT     PIC S9(9)  COMP-5.
          05 R-NAT-LONG    PIC S9(18) COMP-5.
          05 R-FLOAT       COMP-1.
          05 R-DOUBLE      COMP-2.
          05 R-ZONED       PIC 9(5).
          05 R-TEXT        PIC X(10).
       WORKING-STORAGE SECTION.
       01 I                PIC 9(3).
       PROCEDURE DIVISION.
           OPEN OUTPUT OUT-FILE
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               COMPUTE R-BIN-SHORT = I * -1234
               COMPUTE R-BIN-INT = I * -123456789
               COMPUTE R-BIN-LONG = I * -123456789012345
               COMPUTE R-NAT-SHORT = I * 4321
               COMPUTE R-NAT-INT = I * 87654321
               COMPUTE R-NAT-LONG = I * 987654321012345
               COMPUTE R-FLOAT = I * 1.5
               COMPUTE R-DOUBLE = I * -0.25 + 10000000000
               COMPUTE R-ZONED = I * 123
               MOVE SPACES TO R-TEXT
               STRING "ITEM-" I DELIMITED BY SIZE INTO R-TEXT
               WRITE OUT-REC
           END-PERFORM
           CLOSE OUT-FILE
           STOP RUN.
