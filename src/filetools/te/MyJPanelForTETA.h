#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QWidget>

class QLabel;
class TextEditorTextArea;

// The content of one text-editor tab: the text area with its line-number gutter and, under it, the
// status line.
class MyJPanelForTETA : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "MyJPanelForTETA";

    // An opened document; throws IOException when the file cannot be read (no panel is left behind).
    MyJPanelForTETA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window);
    // A new document in the folder.
    MyJPanelForTETA(LanguageBundle::Ptr labels, const QString& folder, QWidget* window);

    TextEditorTextArea* getMyTETA() const { return myTETA; }

private:
    void layOut();

    QLabel* statusLine;
    TextEditorTextArea* myTETA;
};
