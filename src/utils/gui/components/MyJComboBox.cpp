/*
 * Fills a combo box from a string list and reports selection changes to an ActionListener. The
 * shorter constructors supply index 0, the default size or an enabled state of true and end in the
 * one constructor that does the work. After setReadOnly, the popup, wheel and mouse press
 * overrides return before QComboBox can act.
 */
#include "utils/gui/components/MyJComboBox.h"

#include "utils/gui/components/ActionCommand.h"

#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, QWidget* parent)
    : MyJComboBox(items, listener, 0, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), true, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QWidget* parent)
    : MyJComboBox(items, listener, selectedIndex, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), true, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QSize size,
                         QWidget* parent)
    : MyJComboBox(items, listener, selectedIndex, size, true, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, bool enabled,
                         QWidget* parent)
    : MyJComboBox(items, listener, selectedIndex, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, QSize size, QWidget* parent)
    : MyJComboBox(items, listener, 0, size, true, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, bool enabled, QWidget* parent)
    : MyJComboBox(items, listener, 0, QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT), enabled, parent) {}

MyJComboBox::MyJComboBox(const QStringList& items, ActionListener* listener, int selectedIndex, QSize size,
                         bool enabled, QWidget* parent)
    : QComboBox(parent), preferredSize_(size) {
    setEditable(false);
    // Entries added later (and a font change) count as well.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    const Qt::Alignment align = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    for (const QString& item : items) {
        addItem(item);
        setItemData(count() - 1, QVariant::fromValue(int(align)), Qt::TextAlignmentRole);
    }
    setEnabled(enabled);
    // An index outside the list falls back to the first entry: 5 or -1 with three entries gives 0.
    // An empty list keeps QComboBox's index of -1.
    if (count() > 0)
        setCurrentIndex(selectedIndex >= 0 && selectedIndex < count() ? selectedIndex : 0);
    updateGeometry();
    // Connected last, so that filling the box and choosing the first selection tell the listener
    // nothing. With a QObject listener as context, Qt drops the connection when it is destroyed; a
    // listener of another kind must outlive the box.
    if (listener) {
        QObject* context = dynamic_cast<QObject*>(listener);
        connect(this, &QComboBox::currentIndexChanged, context ? context : this, [this, listener] {
            // Read at the time of the change, so a command set after construction still counts.
            const QString command =
                property(ActionCommand::PROPERTY).isValid() ? ActionCommand::get(this) : QString(DEFAULT_COMMAND);
            listener->actionPerformed(ActionEvent(this, command));
        });
    }
}

QSize MyJComboBox::sizeHint() const {
    if (count() == 0)
        return preferredSize_; // nothing to show yet: no room reserved for entries to come
    // Takes the larger value per dimension: 50 x 25 against a content hint of 83 x 22 gives 83 x
    // 25.
    return preferredSize_.expandedTo(QComboBox::sizeHint());
}

void MyJComboBox::setPreferredSize(QSize size) {
    preferredSize_ = size;
    updateGeometry();
}

void MyJComboBox::setReadOnly() {
    readOnly_ = true;
    if (QLineEdit* editor = lineEdit())
        editor->setReadOnly(true);
}

void MyJComboBox::showPopup() {
    if (!readOnly_)
        QComboBox::showPopup();
}

void MyJComboBox::wheelEvent(QWheelEvent* event) {
    if (readOnly_) {
        // Ignoring the event passes it to the parent, so a surrounding scroll area can still
        // scroll.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void MyJComboBox::mousePressEvent(QMouseEvent* event) {
    if (readOnly_) {
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}
