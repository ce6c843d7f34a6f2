# Writes rows of random fields with Python's csv writer, which quotes delimiters, quotes and line ends
# inside fields. Arguments: delimiter, row count, seed.
import csv
import io
import random
import sys

delimiter, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(seed)
alphabet = 'ab;, "\r\n\t|xyz09'
ws = ''.join(chr(c) for c in range(33))
out = io.StringIO(newline='')
w = csv.writer(out, delimiter=delimiter, lineterminator='\r\n')
for i in range(count):
    w.writerow([''.join(random.choice(alphabet) for _ in range(random.randint(0, 8))).strip(ws)
                for _ in range(random.randint(1, 6))])
sys.stdout.write(out.getvalue())
