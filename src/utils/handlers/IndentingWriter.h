#pragma once

#include "utils/handlers/XMLRoutines.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <type_traits>
#include <vector>

// Writes the indented text of a document while it is read, one token at a time, into a QString or into
// UTF-8 bytes. Whether an element's children stand on lines of their own is known only once all of them
// are seen: text that carries content, anywhere among them, means they are written as they stand, since
// the white space between them belongs to that text. So the plain form of everything inside the root is
// kept alongside, and an element found to hold such text gets its plain form in place of what was
// indented so far. Only the root element is written: tokens outside it are not given to the writer.
template <typename Text> class IndentingWriter {
public:
    using View = std::conditional_t<std::is_same_v<Text, QString>, QStringView, QByteArrayView>;
    struct Attribute {
        View name;
        View value;
    };
    static constexpr int INDENT = 4;
    // Written before the root when the text began with a declaration.
    static constexpr const char* DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

    explicit IndentingWriter(Text& out) : out_(out) {}

    void reserve(qsizetype sizeHint) {
        out_.reserve(out_.size() + sizeHint + sizeHint / 2);
        plain_.reserve(sizeHint);
    }
    bool inRoot() const { return !open_.empty(); }
    bool rootDone() const { return rootDone_; }

    // The attributes are written ordered by name.
    void startElement(View name, std::vector<Attribute>& attributes);
    void endElement(View name);
    // Text that carries content is CDATA or holds more than white space.
    void characters(View text, bool cdata, bool carriesContent);
    void comment(View text);
    void instruction(View target, View data);

private:
    enum class Content { BlankOnly, Structure, Mixed };
    struct Open {
        qsizetype indentedEnd; // in out_, just after the start tag's attributes
        qsizetype plainStart;  // in plain_, just after the start tag
        Content content;
    };

    void markupWritten(qsizetype start);
    void openStructure();
    void indent(qsizetype depth) { out_.resize(out_.size() + depth * INDENT, Char(' ')); }
    using Char = std::conditional_t<std::is_same_v<Text, QString>, QChar, char>;
    static void append(Text& to, const char* latin1) {
        if constexpr (std::is_same_v<Text, QString>)
            to.append(QLatin1String(latin1));
        else
            to.append(latin1);
    }
    static void append(Text& to, char c) { to.append(Char(c)); }
    static void append(Text& to, View text) { to.append(text); }
    qsizetype depth() const { return qsizetype(open_.size()); }
    bool inMixed() const { return mixedDepth_ >= 0; }

    Text& out_;
    Text plain_;
    std::vector<Open> open_;
    qsizetype mixedDepth_ = -1; // the outermost open element known to hold content text
    bool rootDone_ = false;
};

template <typename Text> void IndentingWriter<Text>::startElement(View name, std::vector<Attribute>& attributes) {
    const qsizetype tagStart = plain_.size();
    append(plain_, '<');
    append(plain_, name);
    std::sort(attributes.begin(), attributes.end(),
              [](const Attribute& a, const Attribute& b) { return a.name < b.name; });
    for (const Attribute& a : attributes) {
        append(plain_, ' ');
        append(plain_, a.name);
        append(plain_, "=\"");
        XMLRoutines::appendEscapedAttribute(plain_, a.value);
        append(plain_, '"');
    }
    if (!inMixed()) {
        if (!open_.empty())
            openStructure();
        indent(depth());
        append(out_, View(plain_).sliced(tagStart));
    }
    append(plain_, '>');
    open_.push_back({out_.size(), plain_.size(), Content::BlankOnly});
}

template <typename Text> void IndentingWriter<Text>::endElement(View name) {
    const Open element = open_.back();
    open_.pop_back();
    append(plain_, "</");
    append(plain_, name);
    append(plain_, '>');
    if (mixedDepth_ == depth()) {
        out_.truncate(element.indentedEnd);
        append(out_, '>');
        append(out_, View(plain_).sliced(element.plainStart));
        append(out_, '\n');
        mixedDepth_ = -1;
    } else if (inMixed()) {
        // written with the mixed element that holds it
    } else if (element.content == Content::BlankOnly) {
        append(out_, "/>\n");
    } else {
        indent(depth());
        append(out_, "</");
        append(out_, name);
        append(out_, ">\n");
    }
    if (open_.empty()) {
        rootDone_ = true;
        plain_ = Text();
    }
}

template <typename Text> void IndentingWriter<Text>::characters(View text, bool cdata, bool carriesContent) {
    if (cdata) {
        append(plain_, "<![CDATA[");
        append(plain_, text);
        append(plain_, "]]>");
    } else {
        XMLRoutines::appendEscapedText(plain_, text);
    }
    if (!inMixed() && carriesContent) {
        open_.back().content = Content::Mixed;
        mixedDepth_ = depth() - 1;
    }
}

template <typename Text> void IndentingWriter<Text>::comment(View text) {
    const qsizetype start = plain_.size();
    append(plain_, "<!--");
    append(plain_, text);
    append(plain_, "-->");
    markupWritten(start);
}

template <typename Text> void IndentingWriter<Text>::instruction(View target, View data) {
    const qsizetype start = plain_.size();
    append(plain_, "<?");
    append(plain_, target);
    if (!data.isEmpty()) {
        append(plain_, ' ');
        append(plain_, data);
    }
    append(plain_, "?>");
    markupWritten(start);
}

// A comment or processing instruction stands on a line of its own unless it is part of mixed content.
template <typename Text> void IndentingWriter<Text>::markupWritten(qsizetype start) {
    if (inMixed())
        return;
    openStructure();
    indent(depth());
    append(out_, View(plain_).sliced(start));
    append(out_, '\n');
}

// The innermost open element gets its first child on a line of its own.
template <typename Text> void IndentingWriter<Text>::openStructure() {
    Open& parent = open_.back();
    if (parent.content != Content::BlankOnly)
        return;
    append(out_, ">\n");
    parent.content = Content::Structure;
}
