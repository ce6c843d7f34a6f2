// The favourites dialog over a real broker store file: opening, moving, deleting, saving (read back
// from the file), the question on close, and a refused save.
#include "dialogs/OrganizeFavoritesDialog.h"
#include "models/OrganizeFavoritesModel.h"
#include "support/BrokerStoreFixture.h"
#include "support/ButtonRows.h"
#include "support/RecordingViews.h"
#include "support/TestMain.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QApplication>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tolvex::test;

namespace {

// Reports failure without writing anything. The rest is the real store, so a dialog can still load
// its favourites through it.
class RefusingStore : public BrokerInfoDB {
public:
    bool saveAllFavorites(const QList<OpenTopicAttributes>&) override { return false; }
};

// Reduces favourites to their topic strings and keeps their order, so that a comparison also
// catches a wrong sequence.
QStringList topics(const QList<OpenTopicAttributes>& favorites) {
    QStringList out;
    for (const auto& f : favorites)
        out << f.getTopicString();
    return out;
}

// What a new reader finds in the store file.
QStringList storedTopics() {
    // A second connection is opened so that the result comes from what was written, not from
    // anything the test's own store object holds.
    BrokerInfoDB reader;
    reader.openDB();
    return topics(reader.getFavorites());
}

// Answers the first box that shows up.
void answerNextBox(int value) {
    // Call this before the click that opens the box: the timer fires only once the event loop
    // runs, which also works when the box blocks the caller in a loop of its own. If no box shows
    // up within 3000 ms, the macro fails the test and leaves the lambda before the answering loop.
    QTimer::singleShot(0, [value] {
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qobject_cast<OptionPaneDialog*>(w) && w->isVisible())
                        return true;
                return false;
            }(),
            3000);
        // A box that already has its answer can still be visible for a moment, so it is passed
        // over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<OptionPaneDialog*>(w); box && box->isVisible() && !box->isAnswered()) {
                box->answer(value);
                return;
            }
    });
}

} // namespace

// Each test gets a fresh store file, fills it through the open store, and then works the dialog
// with mouse clicks. Tests that close the dialog create it with new and watch it through a
// QPointer, because the dialog deletes itself when it ends; a test that leaves it open keeps it on
// the stack.
class OrganizeFavoritesDialogGuiTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    // Owns the store that the next field has open, so it has to outlive it. Members are destroyed
    // in reverse order, which keeps to this as well.
    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    int profileId(const QString& name) {
        // An id of 0 or less means that the profile is not there yet. It is added once, and later
        // calls with the same name find it.
        if (db->getBrokerId(name) <= 0) {
            BrokerProfileObject p = BrokerStoreFixture::profile(name);
            db->addBroker(p, QStringLiteral("default"));
        }
        return db->getBrokerId(name);
    }
    // Adds the favourites under one profile and checks that they come back in the order given,
    // since the move tests count on that order. An addFavorite result of 0 means success. A failed
    // check leaves only this helper, not the calling test.
    void fill(const QStringList& names) {
        const int id = profileId(QStringLiteral("Local"));
        for (const QString& name : names)
            QCOMPARE(db->addFavorite(OpenTopicAttributes(name, QStringLiteral("Local"), id, 1, false)), 0);
        QCOMPARE(topics(db->getFavorites()), names);
    }
    void click(OrganizeFavoritesDialog& d, const char* command) {
        QTest::mouseClick(d.button(QString::fromLatin1(command)), Qt::LeftButton);
    }

private slots:
    void init() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
    }
    void cleanup() {
        // The connection goes first, while the store it works on still exists.
        db.reset();
        store.reset();
    }

    // The list's actions stay beside it; Save and Close are on the one button row.
    void buttonsOnTheDialogRow() {
        OrganizeFavoritesDialog d(db.get(), labels, nullptr);
        QVERIFY(tolvex::test::onOneRow({{d.button(QStringLiteral("SaveFile")), QDialogButtonBox::AcceptRole},
                                        {d.button(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole}}));
        // The command is passed as the message, so a failure names the button at fault.
        for (const char* command : {"OpenFile", "Delete", "MoveUp", "MoveDown"})
            QVERIFY2(!tolvex::test::buttonRowOf(d.button(QString::fromLatin1(command))), command);
    }

    void emptyListDisablesEverythingButClose() {
        OrganizeFavoritesDialog d(db.get(), labels, nullptr);
        d.show();
        // With no rows there is nothing to open, move or delete, and with no edits there is
        // nothing to save.
        for (const char* command : {"OpenFile", "Delete", "MoveUp", "MoveDown", "SaveFile"})
            QVERIFY2(!d.button(QString::fromLatin1(command))->isEnabled(), command);
        QVERIFY(d.button(QStringLiteral("Cancel"))->isEnabled());
        QCOMPARE(d.windowTitle(), QStringLiteral("Organize Favorites"));
    }

    void movesAndDeletesAreSavedInOrder() {
        fill({"a", "b", "c"});
        RecordingListener refreshed;
        auto* d = new OrganizeFavoritesDialog(db.get(), labels, nullptr);
        QPointer<OrganizeFavoritesDialog> guard(d);
        d->setCallBackListenerRefreshMenuItem(&refreshed);
        d->show();
        // First row selected: only Move Down.
        QVERIFY(!d->button(QStringLiteral("MoveUp"))->isEnabled());
        QVERIFY(d->button(QStringLiteral("MoveDown"))->isEnabled());
        // The selection travels with the moved row: "a" goes from row 0 to 1 and then to 2. The
        // second click therefore moves "a" again, and at the last row Move Down is disabled.
        click(*d, "MoveDown"); // b a c
        click(*d, "MoveDown"); // b c a
        QVERIFY(!d->button(QStringLiteral("MoveDown"))->isEnabled());
        QVERIFY(d->button(QStringLiteral("SaveFile"))->isEnabled());
        click(*d, "Delete"); // b c, c selected
        click(*d, "SaveFile");
        QVERIFY(!d->button(QStringLiteral("SaveFile"))->isEnabled());
        QCOMPARE(storedTopics(), QStringList({"b", "c"}));
        click(*d, "Cancel");
        // Two moves, a delete and a save lead to a single refresh event. No box is answered here,
        // as nothing is unsaved after the save.
        QCOMPARE(refreshed.commands, QStringList({"OrganizeFavoritesDialog"}));
        QTRY_VERIFY(guard.isNull());
    }

    void movesAfterASaveAreNotDroppedSilently() {
        fill({"a", "b"});
        auto* d = new OrganizeFavoritesDialog(db.get(), labels, nullptr);
        QPointer<OrganizeFavoritesDialog> guard(d);
        d->show();
        click(*d, "MoveDown");
        click(*d, "SaveFile");
        // The save has stored b, a. This move brings the list back to a, b, which matches the
        // order at opening but not the file, so the dialog must still ask. If the move went
        // unnoticed, the file would keep b, a.
        click(*d, "MoveUp");
        answerNextBox(OptionPaneDialog::YES_OPTION);
        click(*d, "Cancel");
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(storedTopics(), QStringList({"a", "b"}));
    }

    void closeAfterDeleteAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("refreshes");
        // No leaves the file as it was and sends no refresh. Yes stores the list without "a" and
        // sends one.
        QTest::newRow("no") << int(OptionPaneDialog::NO_OPTION) << QStringList({"a", "b"}) << 0;
        QTest::newRow("yes") << int(OptionPaneDialog::YES_OPTION) << QStringList({"b"}) << 1;
    }

    void closeAfterDeleteAsks() {
        QFETCH(int, answer);
        QFETCH(QStringList, stored);
        QFETCH(int, refreshes);
        fill({"a", "b"});
        RecordingListener refreshed;
        auto* d = new OrganizeFavoritesDialog(db.get(), labels, nullptr);
        QPointer<OrganizeFavoritesDialog> guard(d);
        d->setCallBackListenerRefreshMenuItem(&refreshed);
        d->show();
        // Removes "a", because the first row is selected when the dialog opens.
        click(*d, "Delete");
        answerNextBox(answer);
        click(*d, "Cancel");
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(storedTopics(), stored);
        QCOMPARE(int(refreshed.commands.size()), refreshes);
    }

    void openHandsOverTheFavourite() {
        QCOMPARE(db->addFavorite(OpenTopicAttributes(QStringLiteral("x/#"), QStringLiteral("Plant"),
                                                     profileId(QStringLiteral("Plant")), 2, true)),
                 0);
        RecordingListener opened;
        auto* d = new OrganizeFavoritesDialog(db.get(), labels, nullptr);
        QPointer<OrganizeFavoritesDialog> guard(d);
        d->setCallBackTopicListener(&opened);
        d->show();
        QString profile;
        OpenTopicAttributes ota;
        // Reads the dialog from within the callback and copies the values out, because the dialog
        // is gone soon after Open and could not be asked later.
        struct Reader : ActionListener {
            OrganizeFavoritesDialog* d;
            QString* profile;
            OpenTopicAttributes* ota;
            void actionPerformed(const ActionEvent&) override {
                *profile = d->getBrkrProfileName();
                *ota = d->getOTA();
            }
        } reader;
        reader.d = d;
        reader.profile = &profile;
        reader.ota = &ota;
        d->setCallBackTopicListener(&reader);
        click(*d, "OpenFile");
        QCOMPARE(profile, QStringLiteral("Plant"));
        QCOMPARE(ota.getTopicString(), QStringLiteral("x/#"));
        QCOMPARE(ota.getQoS(), 2);
        // Opening a favourite also ends the dialog, without a further click.
        QTRY_VERIFY(guard.isNull());
    }

    void refusedSaveIsReportedAndKeepsTheChanges() {
        fill({"a", "b"});
        // Opens the same stored favourites that fill() wrote, so the dialog starts with a, b and
        // only the save is refused.
        RefusingStore refusing;
        refusing.openDB();
        OrganizeFavoritesDialog d(&refusing, labels, nullptr);
        d.show();
        click(d, "MoveDown");
        answerNextBox(OptionPaneDialog::OK_OPTION); // the error box
        click(d, "SaveFile");
        // The dialog still shows b, a and can try again, while the file keeps a, b. Had the
        // failure been taken for a save, the flag would be cleared and the button disabled.
        QVERIFY(d.hasUnsavedChanges());
        QVERIFY(d.button(QStringLiteral("SaveFile"))->isEnabled());
        QCOMPARE(storedTopics(), QStringList({"a", "b"}));
    }
};

TOLVEX_TEST_MAIN_GUI(OrganizeFavoritesDialogGuiTest)
#include "OrganizeFavoritesDialogGuiTest.moc"
