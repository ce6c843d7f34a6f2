#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <variant>

// The pieces of a report document, written as PDF, RTF or HTML by the document writers.

// One of the three standard faces in a size and style.
struct DocFont {
    enum Face { TimesRoman, Helvetica, Courier };
    Face face = TimesRoman;
    double size = 12;
    bool bold = false;
    bool italic = false;

    QFont toQFont() const;
    // The family name other programs know the face by.
    QString familyName() const;
};

struct DocParagraph {
    QString text;
    DocFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct DocCell {
    DocParagraph content;
    bool shaded = false;
};

// Cells row by row; the first headerRows rows repeat at the top of every page the table continues on.
struct DocTable {
    QList<double> relativeWidths{1};
    double widthPercent = 100;
    double borderWidth = 0;
    double padding = 2;
    int headerRows = 0;
    QList<DocCell> cells;

    int columns() const { return int(relativeWidths.size()); }
    int rows() const { return columns() == 0 ? 0 : int((cells.size() + columns() - 1) / columns()); }
    void addCell(DocParagraph content, bool shaded = false) { cells.append({std::move(content), shaded}); }
};

struct DocPageBreak {};

using DocElement = std::variant<DocParagraph, DocTable, DocPageBreak>;

// A numbered section of a chapter: shown as "chapter.section. title".
struct DocSection {
    DocParagraph title;
    QList<DocElement> elements;
};

// A chapter starts a new page; its title is an anchor that links can name.
struct DocChapter {
    DocParagraph title;
    QString anchorName;
    int number = 1;
    QList<DocSection> sections;

    DocSection& addSection(DocParagraph sectionTitle) {
        sections.append({std::move(sectionTitle), {}});
        return sections.last();
    }
};

struct DocMetadata {
    QString title;
    QString subject;
    QString keywords;
    QString author;
    QString creator;
};
