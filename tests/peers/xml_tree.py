# Reads XML from standard input with xml.dom.minidom and prints the tree the XML viewer shows, one node a
# line: depth, then "E name attr=value ..." (attributes by name) for an element or "T text" for a text
# node that is not blank (blank: only characters up to U+0020). Comments, processing instructions and
# CDATA sections are left out with all below them.
import sys
from xml.dom import minidom

ws = ''.join(chr(i) for i in range(33))


def walk(node, depth, out):
    if node.nodeType == node.ELEMENT_NODE:
        attrs = ' '.join('%s=%s' % (k, v) for k, v in sorted(node.attributes.items()))
        out.append('%d E %s %s' % (depth, node.tagName, attrs))
        for child in node.childNodes:
            walk(child, depth + 1, out)
    elif node.nodeType == node.TEXT_NODE and node.data.strip(ws):
        out.append('%d T %s' % (depth, node.data.replace('\n', '\\n')))


doc = minidom.parseString(sys.stdin.buffer.read())
doc.normalize()
lines = []
walk(doc.documentElement, 0, lines)
sys.stdout.write('\n'.join(lines) + '\n')
