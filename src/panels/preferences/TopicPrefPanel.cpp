/*
 * Builds the page of topic defaults in three groups, for opening, exporting and backing up, and
 * binds their widgets to mqttP. The order in the constructor matters: the bindings capture widgets
 * that the build methods create, and finishPage loads through those bindings at once. Afterwards
 * the base class drives loading, saving and defaults. This class adds one rule of its own, that
 * the trailer field is enabled only while its check box is ticked.
 */
#include "panels/preferences/TopicPrefPanel.h"

#include "panels/preferences/PrefChoiceBox.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/lang/LocaleName.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TopicPrefPanel::TopicPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget)
    : PrefPanelAbstract(parent, std::move(labels), "menu.topic", parentWidget) {
    buildOpenTopicRows();
    buildExportRows();
    buildBackupRows();
    bindSettings();
    finishPage();
}

// The number goes on the side where the text ends: a caption "Text" with 1 becomes "Text (1)", or
// "(1) Text" when the default locale runs right to left.
QString TopicPrefPanel::qosText(const char* key, int qos) const {
    const QString number = QString::number(qos);
    return LocaleName::isDefaultRightToLeft() ? "(" + number + ") " + text(key) : text(key) + " (" + number + ")";
}

void TopicPrefPanel::buildOpenTopicRows() {
    addSeparator("dialog.defaultsforOT");
    // No listener is passed, since no other widget on the page depends on this choice; the binding
    // reads it at Save.
    qos_CB = new PrefChoiceBox(nullptr, QSize(110, 25));
    qos_CB->addEntry(qosText("qos.atmostonce", 0), 0);
    qos_CB->addEntry(qosText("qos.atleastonce", 1), 1);
    qos_CB->addEntry(qosText("qos.exactlyonce", 2), 2);
    qos_CB->setObjectName(QStringLiteral("cb.qualityofservice"));
    addRow({label(this->labels->getLabel(QLatin1String("cb.qualityofservice")) + u' '), qos_CB});
    retained_CB = new QCheckBox(text("cb.retained"));
    retained_CB->setObjectName(QStringLiteral("cb.retained"));
    addRow({retained_CB});
    addParagraphGap();
}

void TopicPrefPanel::buildExportRows() {
    addSeparator("dialog.defaultsforepxort");
    QVBoxLayout* handling = addSubPanel("dialog.messageandfilehandlingtitle");
    separateMsg2File = new QRadioButton(text("radio.separatemsg2file"));
    combineMsg2File = new QRadioButton(text("radio.allmessages2file"));
    separateMsg2File->setObjectName(QStringLiteral("radio.separatemsg2file"));
    combineMsg2File->setObjectName(QStringLiteral("radio.allmessages2file"));
    // The group makes the two buttons exclusive, which bindRadios relies on because it reads only
    // the first one.
    auto* files = new QButtonGroup(this);
    files->addButton(separateMsg2File);
    files->addButton(combineMsg2File);
    separateMsg2File->setChecked(true);
    handling->addWidget(separateMsg2File);
    handling->addWidget(combineMsg2File);

    QVBoxLayout* trailer = addSubPanel("dialog.trailertexttitle");
    appendTrailerData = new QCheckBox(text("cb.appendtrailertext"));
    appendTrailerData->setObjectName(QStringLiteral("cb.appendtrailertext"));
    // A click sends this command to the base class's actionPerformed, which hands it to
    // pageAction, and that runs setState.
    ActionCommand::set(appendTrailerData, APPEND_TRAILER_COMMAND);
    ActionCommand::connect(appendTrailerData, this);
    trailerData = new QLineEdit;
    // No caption of its own: the field carries its setting's key.
    trailerData->setObjectName(QStringLiteral("TrailerText"));
    // With an average character width of 7 pixels the field is at least 224 wide.
    trailerData->setMinimumWidth(trailerData->fontMetrics().averageCharWidth() * 32);
    // Matches the new check box, which starts unticked; after the first load setState decides.
    trailerData->setEnabled(false);
    trailer->addWidget(appendTrailerData);
    addRow({trailerData}, trailer);
    // The escaped backslash puts the two characters \n into the label, not a line break.
    trailer->addWidget(label(labels->format("lbl.useslashn", {"'\\n'"})));
    addParagraphGap();
}

void TopicPrefPanel::buildBackupRows() {
    addSeparator("dialog.defaultsforBT");
    QVBoxLayout* handling = addSubPanel("lbl.filehandling");
    create_RB = new QRadioButton(text("cb.createnewbackup"));
    append_RB = new QRadioButton(text("cb.appendmessagestobackup"));
    create_RB->setObjectName(QStringLiteral("cb.createnewbackup"));
    append_RB->setObjectName(QStringLiteral("cb.appendmessagestobackup"));
    auto* group = new QButtonGroup(this);
    group->addButton(create_RB);
    group->addButton(append_RB);
    // One button is selected from the start; the first load then replaces this with the stored
    // choice.
    create_RB->setChecked(true);
    handling->addWidget(create_RB);
    handling->addWidget(append_RB);
}

// Each lambda without a capture gives the value Set Defaults shows: 0 for the choice box, false
// for both check boxes, true for separate files and an empty trailer. They only fill the widgets;
// mqttP changes when Save finds a difference.
void TopicPrefPanel::bindSettings() {
    bindChoice(
        qos_CB, [this] { return mqttP.getTopicQoS(); }, [this](int v) { mqttP.setTopicQoS(v); }, [] { return 0; },
        [this](int value) { return storedValueText(value); });
    bindCheck(
        retained_CB, [this] { return mqttP.isTopicRetained(); }, [this](bool v) { mqttP.setTopicRetained(v); },
        [] { return false; });
    bindRadios(
        separateMsg2File, combineMsg2File, [this] { return mqttP.isEachMessageSeparateFile(); },
        [this](bool v) { mqttP.setEachMessageSeparateFile(v); }, [] { return true; });
    bindCheck(
        appendTrailerData, [this] { return mqttP.isAppendTrailerText(); },
        [this](bool v) { mqttP.setAppendTrailerText(v); }, [] { return false; });
    // Spaces are trimmed on the way into the store, not in the field: " abc " is stored as "abc",
    // while the field keeps its spaces until the next load.
    bindText(
        trailerData, [this] { return mqttP.getTrailerText(); },
        [this](const QString& v) { mqttP.setTrailerText(v.trimmed()); }, [] { return QString(); });
    // Set Defaults leaves the backup choice as it is.
    bindRadios(
        create_RB, append_RB, [this] { return mqttP.isTopicBackupNewFile(); },
        [this](bool v) { mqttP.setTopicBackupNewFile(v); }, {});
}

void TopicPrefPanel::pageAction(const ActionEvent& event) {
    if (event.getActionCommand() == APPEND_TRAILER_COMMAND)
        setState();
}

// Also runs after loading and after Set Defaults, when no click reports the new state. Disabling
// the field keeps its text, and a changed text is still saved.
void TopicPrefPanel::setState() {
    trailerData->setEnabled(appendTrailerData->isChecked());
}
