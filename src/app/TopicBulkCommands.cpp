/*
 * Runs the bulk and file commands of one topic view: import, export, backup, restore, report,
 * find, print and the organizing of discovered topics. A handler opens a dialog and returns; a
 * callback later reads the answers and starts a worker or updates the table. Export, backup and
 * report copy the selected messages into captured_ before their dialog appears, and the confirming
 * step hands these copies to the worker. Import and restore settle a concrete topic before their
 * worker starts. Dialogs and workers are held in guarded pointers that turn null when the object
 * dies, so callbacks test them first.
 */
#include "app/TopicBulkCommands.h"

#include "app/MyJPanel.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/BackupDialog.h"
#include "dialogs/ConcreteTopicQuestion.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ImportFileDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dialogs/ReportDialog.h"
#include "models/MessageModel.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqttcmn/MQTTBackupTopic.h"
#include "mqttcmn/MQTTReportForTopic.h"
#include "mqttcmn/MQTTSaveTopicMessagesToFile.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>
#include <QThread>

#include <vector>

namespace {} // namespace

TopicBulkCommands::TopicBulkCommands(MyJPanel* view, BrokerInfoDB* biDB, LanguageBundle::Ptr labels, QWidget* window)
    : QObject(view), view_(view), biDB(biDB), labels(std::move(labels)), parent(window),
      gP(UserPreferences::MAIN_CLASS) {}

// The members still exist while this body runs, so the destroyed handlers set up by
// releaseCapturedWith() can still clear captured_. Deleting a null pointer does nothing, so
// dialogs that were never opened need no test.
TopicBulkCommands::~TopicBulkCommands() {
    // The dialogs are windows of their own: they end with the view that asked for them.
    for (QObject* dialog : std::initializer_list<QObject*>{sfcd, immd, xmd, bud, rmd, odtd, fd})
        delete dialog;
}

const QColor& TopicBulkCommands::findHighlightBackground() {
    static const QColor colour(255, 200, 0);
    return colour;
}

const QColor& TopicBulkCommands::findHighlightForeground() {
    static const QColor colour(Qt::black);
    return colour;
}

// Falls back to the view's own window when no window was given or the given one has been
// destroyed.
QWidget* TopicBulkCommands::owner() const {
    return parent ? parent.data() : view_->window();
}

// Makes a new profile object at each call, so a worker does not share the view's own object.
std::shared_ptr<BrokerProfileObject> TopicBulkCommands::profile() const {
    return std::make_shared<BrokerProfileObject>(view_->getBPP());
}

MQTTWorkerFactory TopicBulkCommands::workers() const {
    return MQTTWorkerFactory(profile(), labels, owner());
}

TopicBulkCommands::Messages TopicBulkCommands::selectedMessages() const {
    Messages messages;
    QTableView* table = view_->getTable();
    MessageModel* model = view_->getModel();
    // The selection's ranges in the order they were made; a row in two ranges counts once.
    std::vector<bool> taken(size_t(model->rowCount()), false);
    // With ranges 5-6 and then 2-5 the result holds rows 5, 6, 2, 3, 4: row 5 is skipped the
    // second time.
    for (const QItemSelectionRange& range : table->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const MyMqttMessage* message = model->getMyMqttMessage(row);
            // The null test comes first, so taken is not indexed for a row without a message.
            if (!message || taken[size_t(row)])
                continue;
            taken[size_t(row)] = true;
            messages.append(std::make_shared<MyMqttMessage>(*message));
        }
    return messages;
}

TopicBulkCommands::Messages TopicBulkCommands::selectedInArrivalOrder() const {
    MessageModel* model = view_->getModel();
    const int rows = model->rowCount();
    std::vector<bool> selected(size_t(rows), false);
    // Ranges are clipped to 0..rows-1 because selected has exactly one entry for each row.
    for (const QItemSelectionRange& range : view_->getTable()->selectionModel()->selection())
        for (int row = std::max(0, range.top()); row <= std::min(rows - 1, range.bottom()); ++row)
            selected[size_t(row)] = true;
    Messages messages;
    for (int i = 0; i < rows; ++i) {
        // Walks from the oldest row to the newest. With 4 rows and new messages at the top, i = 0
        // gives row 3, the oldest, and i = 3 gives row 0.
        const int row = view_->isNewAtTop() ? rows - 1 - i : i;
        if (!selected[size_t(row)])
            continue;
        if (const MyMqttMessage* message = model->getMyMqttMessage(row))
            messages.append(std::make_shared<MyMqttMessage>(*message));
    }
    return messages;
}

// The copies taken for a dialog go with it when it ended without starting a worker. While it is
// destroyed the dialog is no longer of its own type: only plain object pointers are compared then.
void TopicBulkCommands::releaseCapturedWith(QObject* dialog) {
    // Must name the new dialog before control returns to the event loop, where the previous
    // dialog, already marked with deleteLater(), is destroyed.
    capturingDialog_ = dialog;
    connect(dialog, &QObject::destroyed, this, [this, dialog] {
        // Qt clears guarded pointers before it emits destroyed, so null here means that the
        // current dialog is the one that ended. If another dialog is alive, the command was
        // started again, and the late end of its predecessor must not wipe the copies just taken.
        if (!capturingDialog_ || capturingDialog_.data() == dialog)
            captured_.clear();
    });
}

// The text arrives already translated, while the title is passed as a key and looked up here.
void TopicBulkCommands::showBox(const QString& text, const char* titleKey, int type, ActionListener* callback) {
    ShowMessageDialog(owner(), text, labels->getString(QString::fromLatin1(titleKey)), type, callback);
}

void TopicBulkCommands::rememberDirectory(const QString& dir) {
    gP.setLastUserDir(dir);
}

bool TopicBulkCommands::roomForAFile() {
    return FileDescriptors::checkRoom(*labels, owner());
}

// Returns null when there is no room for another file, so callers must test the result before
// using it.
ShowFileChooserDialog* TopicBulkCommands::openChooser(ActionListener* callback, bool multiple) {
    if (sfcd)
        sfcd->deleteLater();
    // Cleared before the room check: when that check refuses, a late callback finds no chooser
    // instead of the old one.
    sfcd = nullptr;
    // A chooser that cannot read the folder shows nothing, and its file could not be opened either.
    if (!roomForAFile())
        return nullptr;
    sfcd = new ShowFileChooserDialog(owner(), callback);
    sfcd->setDialogType(ShowFileChooserDialog::OPEN_DIALOG);
    sfcd->setFileSelectionMode(ShowFileChooserDialog::FILES_ONLY);
    sfcd->setMultiSelectionEnabled(multiple);
    sfcd->setCurrentDirectory(gP.getLastUserDir());
    return sfcd;
}

// A worker is never a child of the view: it goes once its thread has ended.
void TopicBulkCommands::watchEnd(QThread* worker) {
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
}

// The end is connected before the start, so that even a worker that finishes at once is deleted. A
// later worker replaces fileWorker_ without stopping the earlier one.
void TopicBulkCommands::startFileWorker(QThread* worker) {
    fileWorker_ = worker;
    watchEnd(worker);
    worker->start();
}

void TopicBulkCommands::withConcreteTopic(std::function<void(const OpenTopicAttributes&)> go) {
    // The question is kept in a member so that this reference to it lasts beyond the call; asking
    // again replaces it.
    topicQuestion_ = ConcreteTopicQuestion::ask(owner(), this, labels, view_->getOTA(), std::move(go));
}

// ---- Import

void TopicBulkCommands::handleImportMessage() {
    // First of two dialogs: Import_FC leads to importFilesChosen(), whose options dialog leads
    // through Import_FC2 to importOptionsConfirmed().
    openChooser(&Import_FC, true);
}

void TopicBulkCommands::importFilesChosen() {
    if (!sfcd)
        return;
    // Files and folder are read before the chooser is given up, and kept in members because the
    // options dialog answers later.
    importFiles_ = sfcd->getSelectedFiles();
    importDir_ = sfcd->getCurrentDirectory();
    sfcd->deleteLater();
    if (importFiles_.isEmpty())
        return;
    if (immd)
        immd->deleteLater();
    immd = new ImportFileDialog(profile(), owner(), labels->getString(QStringLiteral("menu.importfile")));
    immd->setMPData(MessageHeaderAndPropertyOnly(view_->getBPP().timeZone));
    immd->setOTA(view_->getOTA());
    immd->setCallBackListener(&Import_FC2);
    immd->showFrame();
    immd->addDocksToCWArea();
}

void TopicBulkCommands::importOptionsConfirmed() {
    if (!immd)
        return;
    // Stored only now, so an import given up in the options dialog leaves the remembered folder as
    // it was.
    rememberDirectory(importDir_);
    const ImportFileOptions options = immd->getImportFileOptions();
    const MessageHeaderAndPropertyOnly header = immd->getMPData();
    immd = nullptr; // it deletes itself once ended
    // The continuation carries its own list, so choosing files for another import while the topic
    // question is open does not change this one.
    const QStringList files = importFiles_;
    withConcreteTopic([this, options, header, files](const OpenTopicAttributes& target) {
        OpenTopicAttributes ota = target;
        // The header chosen in the dialog says how the messages go out.
        ota.setQoS(header.getQoS());
        ota.setRetained(header.isRetained());
        mifft = workers().importFiles(ota, files, options, &MQActionImportMessagesDone).thread();
    });
}

void TopicBulkCommands::importEnded(const ActionEvent& event) {
    // Without the worker there is nothing to tell.
    const auto* worker = dynamic_cast<const MQTTImportFilesforTopic*>(event.getSource());
    // Cleared whatever the event's source is, so that getImportWorker() no longer returns a worker
    // that reported its end.
    mifft = nullptr;
    // Failures were reported by the worker; a run that found nothing to publish says so here.
    if (worker && worker->publishedNothing())
        showBox(labels->getString(QStringLiteral("popup.import.nothingpublished")), "popup.warning",
                StandardBoxes::WARNING_MESSAGE);
}

// ---- Export

void TopicBulkCommands::handleExportMessage() {
    if (!roomForAFile())
        return;
    captured_ = selectedMessages();
    if (xmd)
        xmd->deleteLater();
    xmd = new ExportMessageDialog(owner());
    xmd->setCallBackListener(&OkExportMessage);
    releaseCapturedWith(xmd);
    xmd->showDialog();
}

void TopicBulkCommands::exportConfirmed() {
    // Room is tested again because files may have been opened while the dialog was up. A refusal
    // returns before captured_ and xmd are touched.
    if (!xmd || !roomForAFile())
        return;
    // No value means that no trailer was asked for, which an empty text could not tell apart from
    // an empty trailer.
    std::optional<QString> trailer;
    if (xmd->appendTrailerData())
        trailer = xmd->getTrailerData();
    startFileWorker(new MQTTSaveTopicMessagesToFile(profile(), captured_, xmd->getFileName(), xmd->getseparateFiles(),
                                                    trailer, labels, owner()));
    captured_.clear();
    // Everything needed has been read from the dialog by now. With xmd null, a repeated
    // confirmation stops at the test above.
    xmd = nullptr;
}

// ---- Backup and restore

void TopicBulkCommands::handleBackup() {
    // Unlike export and report, which keep the order of selection, a backup depends on the order
    // of arrival.
    captured_ = selectedInArrivalOrder();
    if (bud)
        bud->deleteLater();
    bud = new BackupDialog(view_->getBPP().brkrProfileName, view_->getOTA().getTopicString(), owner(),
                           labels->getString(QStringLiteral("menu.backuptopic")));
    bud->setCallBackListener(&Backup_FC);
    releaseCapturedWith(bud);
    bud->showDialog();
}

void TopicBulkCommands::backupConfirmed() {
    if (!bud)
        return;
    startFileWorker(
        new MQTTBackupTopic(profile(), captured_, bud->getFileName(), bud->isAppendFileSelected(), labels, owner()));
    captured_.clear();
    bud = nullptr;
}

void TopicBulkCommands::handleRestore() {
    ShowFileChooserDialog* chooser = openChooser(&Restore_FC, false);
    // The filter only narrows what the chooser offers; restoreFileChosen() tests the extension
    // itself.
    if (chooser)
        chooser->setFileFilter(labels->getString(QStringLiteral("dialog.backupfilefilter")));
}

void TopicBulkCommands::restoreFileChosen() {
    if (!sfcd)
        return;
    // Trimmed so that a blank after the name does not make the extension test fail.
    const QString path = sfcd->getSelectedFile().trimmed();
    const QString dir = sfcd->getCurrentDirectory();
    sfcd->deleteLater();
    // The comparison is case-sensitive, so "a.VOVURI" is refused, and so is an empty path.
    if (!path.endsWith(QLatin1String(BACKUP_EXTENSION))) {
        showBox(labels->format(QStringLiteral("dialog.invalidfileextension"), {path}), "popup.error",
                StandardBoxes::ERROR_MESSAGE);
        return;
    }
    // False for a missing path and also for a folder whose name ends in the extension.
    if (!QFileInfo(path).isFile()) {
        showBox(labels->withDetail(labels->getString(QStringLiteral("popup.findnofoundtitle")), path), "popup.error",
                StandardBoxes::ERROR_MESSAGE);
        return;
    }
    // Only a file that passed both tests changes the remembered folder.
    rememberDirectory(dir);
    withConcreteTopic([this, path](const OpenTopicAttributes& ota) {
        // MQActionRestoreTopicDone sets mrt back to null when the worker reports its end.
        mrt = workers().restore(ota, path, &MQActionRestoreTopicDone).thread();
    });
}

// ---- Report

void TopicBulkCommands::handleReportMessage() {
    if (!roomForAFile())
        return;
    // Copied before the dialog opens, so messages arriving or deleted meanwhile do not alter the
    // report.
    captured_ = selectedMessages();
    if (rmd)
        rmd->deleteLater();
    rmd = new ReportDialog(view_->getBPP().brkrProfileName, view_->getOTA().getTopicString(), owner());
    rmd->setCallBackListener(&OkReportMessage);
    releaseCapturedWith(rmd);
    rmd->showDialog();
}

void TopicBulkCommands::reportConfirmed() {
    if (!rmd || !roomForAFile())
        return;
    startFileWorker(
        new MQTTReportForTopic(profile(), view_->getOTA(), captured_, rmd->getReportObject(), labels, owner()));
    captured_.clear();
    rmd = nullptr;
}

// ---- Find

void TopicBulkCommands::handleFindText(bool first) {
    QTableView* table = view_->getTable();
    table->clearSelection();
    // The table's colours are saved only on entering find mode. Saving them again while finding_
    // is set would store the find colours as the originals, and findCancelled() could not bring
    // the real ones back.
    if (!finding_) {
        QPalette palette = table->palette();
        currentFGColor = palette.color(QPalette::HighlightedText);
        currentBGColor = palette.color(QPalette::Highlight);
        palette.setColor(QPalette::Highlight, findHighlightBackground());
        palette.setColor(QPalette::HighlightedText, findHighlightForeground());
        table->setPalette(palette);
        // A hit is one cell, so the table selects single items until findCancelled() returns it to
        // whole rows.
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        finding_ = true;
    }
    // Without first, the search goes on from the position stored after the last hit.
    if (first)
        findPosition_.reset();
    if (fd)
        fd->deleteLater();
    fd = new FindDialog(owner());
    fd->setSearchString(searchString);
    const TableTextSearch::Cell at = findPosition_.cell();
    // The size carries a position: the column as width and the row as height. Row 7, column 2
    // becomes QSize(2, 7).
    fd->setCurrentPtrLocation(QSize(at.column, at.row));
    fd->setCallBackListener(&OkFindMessage);
    fd->setCallBackListenerForCancel(&CancelFindMessage);
    fd->showDialog();
}

void TopicBulkCommands::findConfirmed() {
    if (!fd)
        return;
    searchString = fd->getSearchString();
    QTableView* table = view_->getTable();
    const QAbstractItemModel& model = *table->model();
    const std::optional<TableTextSearch::Cell> hit =
        TableTextSearch::find(model, findPosition_.cell(), searchString, fd->isCaseSensitive());
    if (!hit) {
        // The next search starts from the beginning again. The box gets the cancel callback, so
        // answering it leads to findCancelled(), which ends find mode.
        findPosition_.reset();
        showBox(labels->getString(QStringLiteral("popup.bottomreachnotfound")), "popup.findnofoundtitle",
                StandardBoxes::INFORMATION_MESSAGE, &CancelFindMessage);
        return;
    }
    const QModelIndex cell = model.index(hit->row, hit->column);
    table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without touching the selection made just before.
    table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    // Stores the cell after the hit, since starting at the hit itself would find it again. The
    // dialog is given the hit's own position.
    findPosition_.set(model, TableTextSearch::following(model, *hit));
    fd->setCurrentPtrLocation(QSize(hit->column, hit->row));
    fd->showDialog();
}

void TopicBulkCommands::findCancelled() {
    QTableView* table = view_->getTable();
    // currentFGColor and currentBGColor hold the table's colours only while finding_ is set;
    // without this test a stray cancel would apply unset or outdated ones.
    if (finding_) {
        QPalette palette = table->palette();
        palette.setColor(QPalette::HighlightedText, currentFGColor);
        palette.setColor(QPalette::Highlight, currentBGColor);
        table->setPalette(palette);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        finding_ = false;
    }
    if (fd)
        fd->deleteLater();
    fd = nullptr;
}

// ---- Print

void TopicBulkCommands::handlePrint() {
    const Messages selected = selectedMessages();
    if (selected.isEmpty())
        return;
    // Only the first selected message is printed. If row 5 was selected before row 2, that is row
    // 5.
    printBuffer = PayloadText::toText(selected.first()->getPayload());
    if (printArea_)
        printArea_->deleteLater();
    // The text area and the print dialog are widgets: built here; only the pages are painted on a thread.
    printArea_ = new SimplePrintableJTextArea(printBuffer, owner());
    // The area serves only as the source of the printed pages and is not meant to appear in the
    // window.
    printArea_->hide();
    printArea_->setJobName(labels->getString(QStringLiteral("print.jobname")));
    printArea_->print();
}

// ---- Discovered topics

void TopicBulkCommands::handleOrganizeDiscoveredTopics() {
    if (!biDB)
        return;
    const BrokerProfileObject& bpo = view_->getBPP();
    if (odtd)
        odtd->deleteLater();
    odtd = new OrganizeDiscoveredTopicsDialog(labels, owner(),
                                              labels->getString(QStringLiteral("menu.organizediscoveredtopics")));
    odtd->setBrokerProfileParameters(bpo);
    // False marks the list as unchanged; topicsSaved() passes true when it hands back a list that
    // could not be stored.
    odtd->setTopicStrings(biDB->getDiscoveredTopics(bpo.brkrID, QStringLiteral("*")), false);
    odtd->setCallBackListener(&UpdateDB);
    // Window modality blocks the owner window but not unrelated ones. show() returns at once, so
    // the result arrives through UpdateDB.
    odtd->setWindowModality(Qt::WindowModal);
    odtd->show();
}

void TopicBulkCommands::topicsSaved() {
    if (!odtd)
        return;
    // A negative result means failure, while zero counts as stored. Without a topic list nothing
    // is written and the dialog just closes.
    if (odtd->getTopicStrings() &&
        biDB->saveAllDiscoveredTopics(view_->getBPP().brkrID, *odtd->getTopicStrings()) < 0) {
        // The list was not stored: the dialog comes back with it, unsaved, so nothing typed is lost.
        odtd->setTopicStrings(*odtd->getTopicStrings(), true);
        odtd->show();
        showBox(labels->getString(QStringLiteral("popup.discoveredtopicsnotsaved")), "popup.error",
                StandardBoxes::ERROR_MESSAGE);
        return;
    }
    odtd->deleteLater();
    odtd = nullptr;
}
