#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QWidget>

class QLabel;
class TailFileTextArea;

// The content of one tail-file tab: the tail area with its line-number gutter and the status line.
class MyJPanelForTFTA : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "MyJPanelForTFTA";

    // Throws IOException when the file cannot be followed (no panel is left behind).
    MyJPanelForTFTA(const QString& completeFileName, LanguageBundle::Ptr labels, QWidget* window);

    TailFileTextArea* getMyTFTA() const { return myTFTA; }

private:
    QLabel* statusLine;
    TailFileTextArea* myTFTA;
};
