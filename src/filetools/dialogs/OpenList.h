#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// A pick list with a title and a text field over it: choosing an entry fills the field; Enter in the field
// selects the first entry that starts with its text, ignoring case. Its size is fixed by its parts.
class OpenList : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "OpenList";
    static constexpr int VISIBLE_ROWS = 6;

    OpenList(const QStringList& items, const QString& title, QWidget* parent = nullptr);

    // The field's text, an entry of the list or not.
    QString getSelected() const;
    // The field read as a decimal number; -1 when it is not one.
    int getSelectedInt() const;
    void setSelected(const QString& text);
    void setSelectedInt(int value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void jumpToTyped();

    QLabel* m_title;
    QLineEdit* m_text;
    QListWidget* m_list;
};
