#pragma once

#include <QString>

// A text document takes a paragraph separator (U+2029) and the frame marks U+FDD0 and U+FDD1 of a text for
// breaks between its blocks, so a file that holds them would come back with line ends in their place.
// Before the text goes into a document, each such character that it holds is replaced by a private-use
// character the text does not hold; restore turns those back, so the file's own characters are written.
//
//   DocumentStandIns standIns;
//   document.setPlainText(standIns.hide(fileText));
//   QString again = standIns.restore(textWithLineEnds);
class DocumentStandIns {
public:
    // Chooses the stand-ins for this text (forgetting earlier ones) and answers the text with them in place.
    QString hide(const QString& text);
    // Puts the known stand-ins in place of the characters they stand for, as a paste of copied text needs.
    QString hideKnown(QString text) const;
    QString restore(QString text) const;
    bool isEmpty() const { return originals_.isEmpty(); }

private:
    QString originals_; // the characters replaced
    QString standIns_;  // at the same index, what stands for each in the document
};
