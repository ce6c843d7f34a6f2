# Packs records of binary fields with Python's struct module, one after the other without separator, into
# the file named by the first argument, and prints the packed values as JSON
# (floats as they read back from their packed bytes). Layout, from byte 1:
# i32 LE, i32 BE, i64 LE, i64 BE, i16 LE, i16 BE, f64 LE, f64 BE, f32 LE, f32 BE, 10 bytes of text.
import json
import random
import struct
import sys

path = sys.argv[1]
random.seed(11)
records, values = b'', []
extremes = [(-2**31, 2**31 - 1, -2**63, 2**63 - 1, -2**15, 2**15 - 1, -0.0, 1e308, 3.4e38, -1.5e-45)]
for i in range(200):
    if i < len(extremes):
        v = list(extremes[i])
    else:
        v = [random.randint(-2**31, 2**31 - 1), random.randint(-2**31, 2**31 - 1),
             random.randint(-2**63, 2**63 - 1), random.randint(-2**63, 2**63 - 1),
             random.randint(-2**15, 2**15 - 1), random.randint(-2**15, 2**15 - 1),
             random.uniform(-1e12, 1e12), random.uniform(-1, 1), random.uniform(-1e6, 1e6), random.uniform(-1, 1)]
    packed = (struct.pack('<i', v[0]) + struct.pack('>i', v[1]) + struct.pack('<q', v[2]) + struct.pack('>q', v[3]) +
              struct.pack('<h', v[4]) + struct.pack('>h', v[5]) + struct.pack('<d', v[6]) + struct.pack('>d', v[7]) +
              struct.pack('<f', v[8]) + struct.pack('>f', v[9]))
    v[8] = struct.unpack('<f', packed[44:48])[0]
    v[9] = struct.unpack('>f', packed[48:52])[0]
    text = ('rec %d' % i).ljust(10)
    records += packed + text.encode('ascii')
    values.append(v + [text.strip()])
open(path, 'wb').write(records)
print(json.dumps(values))
