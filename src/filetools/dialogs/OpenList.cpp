/*
 * Keeps a text field and a list loosely in step: a newly current entry is copied into the field,
 * while typing leaves the list alone until Enter is pressed. The getters read the field, so a
 * typed value that matches no entry still counts as the selection. The setters look for an exact
 * entry first and then write the field in either case.
 */
#include "filetools/dialogs/OpenList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

OpenList::OpenList(const QStringList& items, const QString& title, QWidget* parent)
    : QWidget(parent), m_title(new QLabel(title)), m_text(new QLineEdit), m_list(new QListWidget) {
    m_title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_list->addItems(items);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height is measured from row 0, so the items have to be in the list before this line.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * VISIBLE_ROWS + 2 * m_list->frameWidth());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // The text is empty when the list has no current entry; the field then keeps what it
        // holds, but listeners are still told.
        if (!text.isEmpty())
            m_text->setText(text);
        emit selectionChanged();
    });
    // Enter stays in the field: the dialog's default button must not take it as OK.
    m_text->installEventFilter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OpenList::sizeHint() const {
    const int width = qMax(qMax(m_title->sizeHint().width(), m_text->sizeHint().width()),
                           qMax(m_list->sizeHint().width(), m_list->sizeHintForColumn(0) + 24));
    const int height = m_title->sizeHint().height() + m_text->sizeHint().height() + m_list->height();
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QString OpenList::getSelected() const {
    return m_text->text();
}

// Surrounding spaces are ignored: " 12 " gives 12, while "12pt" and an empty field give -1.
int OpenList::getSelectedInt() const {
    bool ok = false;
    const int value = m_text->text().trimmed().toInt(&ok, 10);
    return ok ? value : -1;
}

void OpenList::setSelected(const QString& text) {
    const QList<QListWidgetItem*> found = m_list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty()) {
        m_list->setCurrentItem(found.first());
        m_list->scrollToItem(found.first());
    }
    // Written even after a match, so a value outside the list shows in the field while the list
    // keeps its former entry.
    m_text->setText(text);
}

void OpenList::setSelectedInt(int value) {
    setSelected(QString::number(value));
}

bool OpenList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            jumpToTyped();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The first match in list order wins, so an empty field selects row 0; without a match nothing
// changes.
void OpenList::jumpToTyped() {
    const QString typed = m_text->text().toLower();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (item->text().toLower().startsWith(typed)) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
            return;
        }
    }
}
