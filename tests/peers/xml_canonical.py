# Reads XML from standard input with xml.dom.minidom and prints one canonical line per node, so two
# documents that mean the same compare equal whatever their serialiser: depth, then "E name" with the
# attributes sorted by name, "T text" (text and CDATA merged as read), "C comment" or "P target data".
import sys
from xml.dom import minidom


def walk(node, depth, out):
    if node.nodeType == node.ELEMENT_NODE:
        attrs = ' '.join('%s=%r' % (k, v) for k, v in sorted(node.attributes.items()))
        out.append('%d E %s %s' % (depth, node.tagName, attrs))
        text = ''
        for child in node.childNodes:
            if child.nodeType in (child.TEXT_NODE, child.CDATA_SECTION_NODE):
                text += child.data
                continue
            if text:
                out.append('%d T %r' % (depth + 1, text))
                text = ''
            walk(child, depth + 1, out)
        if text:
            out.append('%d T %r' % (depth + 1, text))
    elif node.nodeType == node.COMMENT_NODE:
        out.append('%d C %r' % (depth, node.data))
    elif node.nodeType == node.PROCESSING_INSTRUCTION_NODE:
        out.append('%d P %s %r' % (depth, node.target, node.data))


doc = minidom.parseString(sys.stdin.buffer.read())
lines = []
walk(doc.documentElement, 0, lines)
sys.stdout.write('\n'.join(lines) + '\n')
