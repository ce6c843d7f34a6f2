// The topic form of the Open Topic dialog: its widgets and the entries of the topic and mask lists.
#include "dialogs/OpenTopicDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "objects/TolvexConstants.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Marks an entry the user typed in this dialog, as against a remembered one.
constexpr int TYPED_ROLE = Qt::UserRole + 1;

// text is the caption as the bundle writes it, punctuation included.
QLabel* caption(const QString& text) {
    // The trailing space keeps the caption a little apart from the control beside it.
    auto* label = new QLabel(text + u' ');
    // Without this, QLabel would guess the format and could render a text that looks like markup
    // instead of showing it as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox* editableList(QWidget* parent, int minimumWidth) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Entries are added by the dialog only: a typed topic becomes an entry with its QoS and flag.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(MyJTextArea::fixedWidthFont());
    box->setMinimumWidth(minimumWidth);
    box->setMinimumHeight(24);
    // The width follows the minimum set above and the layout, not the longest entry, so a very
    // long topic string does not stretch the form.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

QWidget* OpenTopicDialog::createOpenPanel() {
    // A throwaway button that lends its font to the measurement; it is never shown.
    QPushButton plain;
    const int widest = qMax(FontUtils::getStringWidth(text("button.open"), &plain),
                            FontUtils::getStringWidth(text("button.list"), &plain));
    // Open and List share one size so that they match. A widest text of 60 pixels gives 115, while
    // one of 30 gives 85 and is raised to 90.
    const QSize buttonSize(qMax(widest + 55, 90), 25);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(createTopicGroup(buttonSize));
    layout->addWidget(createDiscoveredGroup(buttonSize));
    layout->addStretch(1);
    // A form without remembered topics starts on QoS 1, not retained; else it shows the first entry.
    buildTopicStringList();
    // The filter is installed last because these pointers are set by the two group builders above.
    // The line edits are listed separately since an event filter on a combo box does not see the
    // keys of its child.
    for (QWidget* w :
         std::initializer_list<QWidget*>{openButton, listButton, topicStringList_CB, topicStringList_CB->lineEdit(),
                                         qos_CB, retained_CB, filterList_CB, filterList_CB->lineEdit()})
        w->installEventFilter(this);
    panel->setLayoutDirection(QLocale().textDirection());
    return panel;
}

QWidget* OpenTopicDialog::createTopicGroup(QSize buttonSize) {
    auto* group = new QGroupBox(text("menu.opentopic") + QStringLiteral(" "));
    auto* grid = new QGridLayout(group);
    // Serves only to measure the QoS texts in a combo box's font.
    QComboBox plainBox;
    topicStringList_CB = editableList(group, 350);
    openButton = new MyJButtonWithImage(text("button.open"), this, QStringLiteral("images/16/opentopic.png"),
                                        buttonSize, true, QString::fromLatin1(CmdsConstants::OpenTopic));
    const QStringList qos = qosItems();
    // The widest text decides the list's width below: 60 pixels stays at the minimum of 110, while
    // 90 pixels gives 130.
    int widestQoS = 0;
    for (const QString& item : qos)
        widestQoS = qMax(widestQoS, FontUtils::getStringWidth(item, &plainBox));
    // 110 pixels unless a language's texts need more room beside the arrow.
    qos_CB = new MyJComboBox(qos, this, 1, QSize(qMax(110, widestQoS + 40), 25));
    retained_CB = new QCheckBox(text("cb.retained"));
    topicStringList_CB->setObjectName(QStringLiteral("dialog.topicstring"));
    openButton->setObjectName(QStringLiteral("OpenTopic"));
    qos_CB->setObjectName(QStringLiteral("cb.qualityofservice"));
    retained_CB->setObjectName(QStringLiteral("cb.retained"));
    ActionCommand::connect(retained_CB, this);
    // A change of selection takes the same road as a command, so a failure in it is caught too.
    // The connection exists before the list is filled, so the first entry added becomes current
    // and sets the QoS and retained controls.
    connect(topicStringList_CB, &QComboBox::currentIndexChanged, this,
            [this] { actionPerformed(ActionEvent(topicStringList_CB, QLatin1String(MyJComboBox::DEFAULT_COMMAND))); });
    // Leaving the field commits what was typed, as Enter does.
    connect(topicStringList_CB->lineEdit(), &QLineEdit::editingFinished, this, [this] { commitTypedTopic(); });
    auto* qosCaption = caption(labels->getLabel(QLatin1String("cb.qualityofservice")));
    grid->addWidget(caption(labels->getLabel(QLatin1String("dialog.topicstring"))), 0, 0, 1, 3);
    grid->addWidget(topicStringList_CB, 1, 0, 1, 2);
    grid->addWidget(openButton, 1, 2);
    grid->addWidget(qosCaption, 2, 0);
    grid->addWidget(qos_CB, 2, 1, Qt::AlignLeading);
    grid->addWidget(retained_CB, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* OpenTopicDialog::createDiscoveredGroup(QSize buttonSize) {
    auto* group = new QGroupBox(text("dialog.topicsdiscovered") + QStringLiteral(" "));
    auto* grid = new QGridLayout(group);
    filterList_CB = editableList(group, 175);
    buildMaskList();
    listButton =
        new MyJButtonWithImage(text("button.list"), this, QStringLiteral("images/16/listtopic.png"), buttonSize, true,
                               QString::fromLatin1(TolvexConstants::ListDiscoveredTopicsCmd));
    filterList_CB->setObjectName(QStringLiteral("dialog.filter"));
    listButton->setObjectName(QStringLiteral("ListDiscoveredTopics"));
    grid->addWidget(caption(labels->getLabel(QLatin1String("dialog.filter"))), 0, 0);
    grid->addWidget(filterList_CB, 0, 1);
    grid->addWidget(listButton, 0, 2);
    // The empty fourth column takes the spare width, which keeps the filter and its button
    // together at the leading edge.
    grid->setColumnStretch(3, 1);
    return group;
}

// The position of an item equals its QoS value, and other methods use the combo box index directly
// as the QoS. Reordering these keys would therefore store wrong levels. For QoS 1 the number
// follows the text as "(1)", or precedes it in right-to-left languages.
QStringList OpenTopicDialog::qosItems() const {
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    QStringList items;
    const char* keys[] = {"qos.atmostonce", "qos.atleastonce", "qos.exactlyonce"};
    for (int qos = 0; qos < 3; ++qos) {
        const QString value = QString::number(qos);
        items << (rtl ? "(" + value + ") " + text(keys[qos]) : text(keys[qos]) + " (" + value + ")");
    }
    return items;
}

// The recent topics of the profile picked in the chooser (the remembered one while none is picked).
// A topic the user typed stays on top when another profile is picked: it was meant for the profile to come.
void OpenTopicDialog::buildTopicStringList() {
    // The typed entry is copied before the list is cleared, since clearing destroys the data
    // stored with it. A remembered entry has no typed mark and is not carried over.
    std::optional<OpenTopicAttributes> typed;
    if (const int index = topicStringList_CB->currentIndex();
        index >= 0 && topicStringList_CB->itemData(index, TYPED_ROLE).toBool())
        typed = topicStringList_CB->itemData(index).value<OpenTopicAttributes>();
    topicStringList_CB->clear();
    const auto selected = bgp ? bgp->getSelectedBPO() : std::nullopt;
    // Records whose topics are shown; brokerSelectionChanged and saveDialogPreferences both
    // compare against it.
    listedProfile_ = selected ? selected->brkrProfileName : mqP.getLastAccessedBrokerProfile();
    // Without a profile name there are no preferences to read, so the list stays empty apart from
    // a typed topic. Empty places among the stored ones are skipped.
    if (!listedProfile_.isEmpty())
        for (const auto& slot : LastAccessPreferences(listedProfile_).getLastAccessedTopics())
            if (slot && !slot->getTopicString().isEmpty())
                topicStringList_CB->addItem(slot->getTopicString(), QVariant::fromValue(*slot));
    if (typed) {
        // The entry now belongs to the newly listed profile and keeps its typed mark, so it
        // survives the next pick too. With "a/b" typed and a new profile remembering "x" and
        // "a/b", the list becomes "a/b", "x".
        typed->setBrkrProfileName(listedProfile_);
        insertTopAndSelect(*typed, true);
    }
}

void OpenTopicDialog::buildMaskList() {
    filterList_CB->clear();
    for (const QString& mask : mqP.getLastAccessedTopicFilters())
        if (!mask.isEmpty())
            filterList_CB->addItem(mask);
}

QList<OpenTopicAttributes> OpenTopicDialog::topicEntries() const {
    QList<OpenTopicAttributes> entries;
    for (int i = 0; i < topicStringList_CB->count(); ++i)
        entries << topicStringList_CB->itemData(i).value<OpenTopicAttributes>();
    return entries;
}

void OpenTopicDialog::topicSelectionChanged() {
    const int index = topicStringList_CB->currentIndex();
    // Clearing the list reports index -1; the controls then keep their values.
    if (index >= 0)
        showEntry(topicStringList_CB->itemData(index).value<OpenTopicAttributes>());
}

void OpenTopicDialog::showEntry(const OpenTopicAttributes& entry) {
    // A remembered value outside the three levels is pulled to the nearest one: 7 is shown as 2
    // and -1 as 0.
    qos_CB->setCurrentIndex(qBound(0, entry.getQoS(), 2));
    retained_CB->setChecked(entry.isRetained());
}

// Runs when the field is left and again at the start of Open, so it has to be harmless to repeat:
// a second call finds the text already current and adds nothing.
bool OpenTopicDialog::commitTypedTopic() {
    const QString typed = topicStringList_CB->currentText().trimmed();
    if (typed.isEmpty())
        return false;
    const int index = topicStringList_CB->currentIndex();
    if (index >= 0 && topicStringList_CB->itemText(index) == typed) {
        // Only blanks around the text can differ here, so " a/b " is shown as "a/b" and the
        // existing entry keeps its data.
        topicStringList_CB->setEditText(typed);
        return true;
    }
    // The QoS and flag are read from the controls before the list changes. The broker id stays 0
    // until Open fills it in from the store.
    insertTopAndSelect(OpenTopicAttributes(typed, listedProfile_, 0, qos_CB->currentIndex(), retained_CB->isChecked()),
                       true);
    return true;
}

// The entry goes on top; an older entry of the same topic string leaves the list.
void OpenTopicDialog::insertTopAndSelect(const OpenTopicAttributes& entry, bool typed) {
    // Runs from the bottom up, because removing an entry shifts those below it and a forward loop
    // would skip one.
    for (int i = topicStringList_CB->count() - 1; i >= 0; --i)
        if (topicStringList_CB->itemText(i) == entry.getTopicString())
            topicStringList_CB->removeItem(i);
    topicStringList_CB->insertItem(0, entry.getTopicString(), QVariant::fromValue(entry));
    // The mark sits in its own role beside the attributes, so replacing the attributes later
    // leaves it in place.
    topicStringList_CB->setItemData(0, typed, TYPED_ROLE);
    topicStringList_CB->setCurrentIndex(0);
    // Removing and inserting entries can move the selection and show another entry's settings for
    // a moment; this makes the controls end on the new entry.
    showEntry(entry);
}
