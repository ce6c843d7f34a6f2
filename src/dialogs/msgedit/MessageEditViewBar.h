#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QList>
#include <QString>
#include <QWidget>

class ButtonBar;
class ButtonBarButton;
class QButtonGroup;

// The view bar of the message edit dialog: seven large toggle buttons in the green look, one per view of
// the payload (text, XML, JSON, fixed width, CSV, FIX, hex). Exactly one is selected; pressing one sends
// viewChosen with its view command.
class MessageEditViewBar : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MessageEditDialog$ButtonBarPanel";

    struct View {
        const char* key;     // text key of the button and the dock title
        const char* command; // view command
        const char* icon;    // icon name, under "images/" on the bar and "images/16/" on the dock
    };
    static const QList<View>& views();
    // The view of a command; the text view for an unknown one.
    static const View& viewOf(const QString& command);

    explicit MessageEditViewBar(const LanguageBundle::Ptr& labels, QWidget* parent = nullptr);

    QButtonGroup* getGroup() const { return group_; }
    ButtonBarButton* button(const QString& command) const;
    // The command of the selected button.
    QString selectedCommand() const;
    // Selects the button without sending viewChosen.
    void select(const QString& command);

    // The widest button text. The bar's captions are one line each, so the whole text counts.
    static int widestText(const LanguageBundle& labels, const QFont& font);

signals:
    void viewChosen(const QString& command);

private:
    ButtonBar* bar_;
    QButtonGroup* group_;
    QList<ButtonBarButton*> buttons_;
};
