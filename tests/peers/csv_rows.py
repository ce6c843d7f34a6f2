# Reads CSV text from standard input with Python's csv module and prints its rows as JSON. Fields are
# trimmed of characters up to U+0020 and empty rows (blank lines) dropped, as the viewers' reader does.
import csv
import io
import json
import sys

text = sys.stdin.buffer.read().decode('utf-8')
ws = ''.join(chr(i) for i in range(33))
rows = [[f.strip(ws) for f in row]
        for row in csv.reader(io.StringIO(text, newline=''), delimiter=sys.argv[1]) if row]
print(json.dumps(rows))
