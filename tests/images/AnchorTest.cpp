/*
 * Checks how image names turn into pictures: Anchor resolves a path, IconTheme finds theme files
 * by name and size, and ImageDrawing draws the badges used where no theme file serves. One test
 * collects image names from the program's sources and others walk Anchor's own table, so a name
 * added in either place is covered without editing a test. The Anchor tests depend on the icon
 * theme installed on the machine, while the theme index tests build small folder trees of PNG
 * files in temporary directories. The last tests ask for pictures from several threads at once.
 */
#include "support/TestMain.h"

#include "images/Anchor.h"
#include "images/BrokerIcons.h"
#include "images/IconTheme.h"
#include "images/ImageDrawing.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

class AnchorTest : public QObject {
    Q_OBJECT

    // Every "images/..." name inside a string literal of the program's sources.
    static QStringList namesInSources(const QString& srcDir) {
        // Takes a quoted string made of letters, digits, underscore, slash, dot and hyphen after
        // images/, with or without a leading slash. A name holding a space or a placeholder such
        // as %1 does not match and is not checked.
        static const QRegularExpression literal(QStringLiteral("\"(/?images/[A-Za-z0-9_/.-]*)\""));
        QStringList names;
        QDirIterator it(srcDir, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // An unreadable file is passed over; the caller's check for one known name catches a
            // scan that finds nothing.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // An include of images/Anchor.h has the same quoted form as an image name, so such
            // lines are removed first. Multiline mode lets the pattern's start and end match at
            // each line instead of at the ends of the whole text.
            static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include[^\n]*$"),
                                                        QRegularExpression::MultilineOption);
            const QString text = QString::fromUtf8(file.readAll()).remove(includeLine);
            for (auto m = literal.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                // A folder prefix ("images/16/") is completed at run time from names checked elsewhere.
                if (!name.endsWith('/'))
                    names << name;
            }
        }
        names.removeDuplicates();
        return names;
    }

    static void writePng(const QString& path, int size) {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, size, QImage::Format_ARGB32);
        // One solid colour lets a test recognise the icon's pixels after scaling or padding.
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    }

private slots:
    void everyNameTheSourcesAskForResolves() {
        // Must be set in the environment; without it the test fails instead of passing with
        // nothing scanned.
        const QString root = qEnvironmentVariable("TOLVEX_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "TOLVEX_SOURCE_DIR is not set");
        const QString src = root + "/src";
        QVERIFY(QDir(src).exists());
        const QStringList names = namesInSources(src);
        // Proves the scan reads literals at all: this one is known to be asked for.
        QVERIFY(names.contains("images/16/topic.png"));
        QStringList unresolved;
        for (const QString& name : names)
            if (!Anchor::canResolve(name) || Anchor::sourceOf(name) == Anchor::Source::None)
                unresolved << name;
        QVERIFY2(unresolved.isEmpty(), qPrintable("unresolved: " + unresolved.join(", ")));
    }

    void everyTablePathResolvesAtItsSize() {
        QStringList failures;
        for (const QString& path : Anchor::tablePaths()) {
            const QImage image = Anchor::getImage(path);
            if (image.isNull() || image.size() != Anchor::sizeOf(path) ||
                Anchor::sourceOf(path) == Anchor::Source::None)
                failures << path;
        }
        QVERIFY2(failures.isEmpty(), qPrintable("failed: " + failures.join(", ")));
    }

    void themeRowsComeFromTheInstalledTheme_data() {
        QTest::addColumn<QString>("path");
        // The source is passed as an int, a type QTest stores and prints without registering the
        // enum.
        QTest::addColumn<int>("source");
        QTest::newRow("menu icon") << "images/16/copy.gif" << int(Anchor::Source::Theme);
        QTest::newRow("toolbar icon") << "images/24/opentopic.png" << int(Anchor::Source::Theme);
        QTest::newRow("error box") << "images/Cancel.png" << int(Anchor::Source::Theme);
        QTest::newRow("only 16 and 22 in theme") << "images/24/comparefile.gif" << int(Anchor::Source::Theme);
        QTest::newRow("broker icon") << "images/brkrs16/a1_aa_brkr.png" << int(Anchor::Source::Drawing);
        QTest::newRow("logo") << "images/tolvex.png" << int(Anchor::Source::Drawing);
        QTest::newRow("picture") << "images/glass_keyboard.png" << int(Anchor::Source::Drawing);
        QTest::newRow("badge") << "images/16/json.png" << int(Anchor::Source::Drawing);
    }
    void themeRowsComeFromTheInstalledTheme() {
        QFETCH(QString, path);
        QFETCH(int, source);
        QCOMPARE(int(Anchor::sourceOf(path)), source);
        QVERIFY(Anchor::canResolve(path));
    }

    void everyThemeNameOfTheTableIsInstalled() {
        QStringList missing;
        // Broker icons are drawings anyway, so they are passed over; other paths that come out as
        // drawings are checked against the list below.
        for (const QString& path : Anchor::tablePaths())
            if (Anchor::sourceOf(path) == Anchor::Source::Drawing && !path.contains("brkrs16"))
                missing << path;
        // Only rows that are drawings by design may come out as drawings.
        for (const QString& path : missing) {
            // Folder and last extension are dropped, so images/16/json.png becomes json and one
            // entry covers a picture at every size.
            const QString stem = QFileInfo(path).completeBaseName();
            // A picture newly drawn on purpose needs its stem here, or the test reports a missing
            // theme icon.
            const bool drawnByDesign = QStringList{"tolvex",
                                                   "json",
                                                   "mqtt",
                                                   "sas",
                                                   "gcx",
                                                   "fix",
                                                   "dialog-question",
                                                   "green_ball",
                                                   "empty",
                                                   "file_type_cobol_icon_130684",
                                                   "5-computer-screens",
                                                   "chickhen_typing",
                                                   "beaver",
                                                   "glass_keyboard",
                                                   "xml_large",
                                                   "mouse_green",
                                                   "dragonsheepish",
                                                   "shaggy",
                                                   "shaggy2"}
                                           .contains(stem);
            QVERIFY2(drawnByDesign, qPrintable(path + " fell back to a drawing: its theme icon is missing"));
        }
    }

    void unknownNamesResolveToNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown stem") << "images/16/no-such-icon.png";
        QTest::newRow("unknown broker icon") << "images/brkrs16/no-such.png";
        // A stem that resolves in one folder need not in another: copy is fine in images/16, but
        // the broker folder does not take it, and glass_keyboard resolves directly under images
        // but not in images/16.
        QTest::newRow("table stem in broker folder") << "images/brkrs16/copy.png";
        QTest::newRow("picture at icon size") << "images/16/glass_keyboard.png";
        QTest::newRow("other extension") << "images/16/copy.jpg";
        QTest::newRow("unknown folder") << "images/48/copy.png";
        QTest::newRow("parent step") << "images/16/../copy.png";
        QTest::newRow("outside images") << "../images/16/copy.png";
        QTest::newRow("folder only") << "images/16/";
        QTest::newRow("empty") << "";
    }
    void unknownNamesResolveToNothing() {
        QFETCH(QString, path);
        QCOMPARE(int(Anchor::sourceOf(path)), int(Anchor::Source::None));
        QVERIFY(!Anchor::canResolve(path));
        QVERIFY(Anchor::getImage(path).isNull());
        QVERIFY(Anchor::getIcon(path).isNull());
        // A default QSize is -1 by -1 and invalid, while 0 by 0 is valid but empty; either answer
        // is accepted for an unknown name.
        QVERIFY(!Anchor::sizeOf(path).isValid() || Anchor::sizeOf(path).isEmpty());
    }

    void sizesFollowTheFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // The folder sets the size: 16 for images/16 and brkrs16, 24 for images/24, 32 for an icon
        // such as gear directly under images. The logo and the picture have sizes of their own,
        // the latter not square.
        QTest::newRow("16") << "images/16/find.gif" << QSize(16, 16);
        QTest::newRow("24") << "images/24/find.png" << QSize(24, 24);
        QTest::newRow("broker") << "images/brkrs16/wafer.png" << QSize(16, 16);
        QTest::newRow("plain") << "images/gear.png" << QSize(32, 32);
        QTest::newRow("logo") << "images/tolvex.png" << QSize(64, 64);
        QTest::newRow("picture") << "images/glass_keyboard.png" << QSize(250, 187);
    }
    void sizesFollowTheFolder() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(Anchor::getImage(path).size(), size);
        QCOMPARE(Anchor::getPixmap(path).size(), size);
    }

    void iconsCarrySeveralSizes() {
        const QIcon icon = Anchor::getIcon("images/16/topic.png");
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
        QVERIFY(!Anchor::getIcon("images/brkrs16/bell.png").pixmap(32, 32).isNull());
    }

    void drawingsDependOnTheName() {
        QCOMPARE(ImageDrawing::colorFor("bell.png"), ImageDrawing::colorFor("bell.png"));
        QVERIFY(Anchor::getImage("images/brkrs16/bell.png") != Anchor::getImage("images/brkrs16/cat.png"));
        // The broker icon is the badge drawn from the file name, extension included, so renaming
        // the file may change the picture.
        QCOMPARE(Anchor::getImage("images/brkrs16/bell.png"), ImageDrawing::badge("bell.png", {}, 16));
        const QImage blank = Anchor::getImage("images/16/empty.gif");
        QCOMPARE(blank.size(), QSize(16, 16));
        QCOMPARE(qAlpha(blank.pixel(8, 8)), 0);
        const QImage badge = Anchor::getImage("images/16/mqtt.png");
        QVERIFY(qAlpha(badge.pixel(8, 8)) > 0);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The a1_aa_ prefix is dropped, and the single word left gives its first two letters.
        QTest::newRow("product prefix") << "a1_aa_mosquitto.png"
                                        << "MO";
        // Here just a2 goes; w counts as a word, so the result is W and F.
        QTest::newRow("group prefix") << "a2_w_ftp.png"
                                      << "WF";
        QTest::newRow("two words") << "traffic-light-red.png"
                                   << "TL";
        // Parts that are numbers do not count as words: bug-2 is left with bug, hence BU, and
        // music-beam-16 gives MB.
        QTest::newRow("number skipped") << "bug-2.png"
                                        << "BU";
        QTest::newRow("size skipped") << "music-beam-16.png"
                                      << "MB";
        QTest::newRow("one letter") << "x.gif"
                                    << "X";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ImageDrawing::initials(name), expected);
    }

    void themeIndexPicksTheNearestSize() {
        QTemporaryDir dir;
        // The size is read from a folder named like 16x16, with or without a folder such as base
        // above it. The scalable folder gives no size, so gamma is not indexed.
        writePng(dir.filePath("t/base/16x16/actions/alpha.png"), 16);
        writePng(dir.filePath("t/base/32x32/actions/alpha.png"), 32);
        writePng(dir.filePath("t/22x22/apps/beta.png"), 22);
        writePng(dir.filePath("t/scalable/apps/gamma.png"), 40);
        const IconTheme theme({dir.filePath("t")});
        QCOMPARE(theme.sizes("alpha"), (QList<int>{16, 32}));
        QVERIFY(theme.file("alpha", 16).endsWith("16x16/actions/alpha.png"));
        // 24 lies 8 away from both 16 and 32, and the tie goes to the larger file; 20 is 4 from 16
        // and 12 from 32, so the smaller wins.
        QVERIFY(theme.file("alpha", 24).endsWith("32x32/actions/alpha.png"));
        QVERIFY(theme.file("alpha", 20).endsWith("16x16/actions/alpha.png"));
        QCOMPARE(theme.image("alpha", 24).size(), QSize(24, 24));
        QCOMPARE(theme.image("beta", 24).size(), QSize(24, 24));
        // 22 padded into 24: the border stays transparent, the middle keeps the icon's colour.
        QCOMPARE(qAlpha(theme.image("beta", 24).pixel(0, 0)), 0);
        QCOMPARE(QColor(theme.image("beta", 24).pixel(12, 12)), QColor(Qt::red));
        QVERIFY(!theme.contains("gamma"));
        QVERIFY(theme.image("missing", 16).isNull());
        QVERIFY(theme.file("missing", 16).isEmpty());
    }

    void themeIndexPrefersTheFirstRootAndFindsNestedFolders() {
        QTemporaryDir dir;
        writePng(dir.filePath("user/16x16/actions/alpha.png"), 16);
        writePng(dir.filePath("system/base/16x16/apps/alpha.png"), 16);
        writePng(dir.filePath("system/base/48x48/apps/deep/alpha.png"), 48);
        writePng(dir.filePath("system/base/48x48/apps/.hidden/beta.png"), 48);
        const IconTheme theme({dir.filePath("user"), dir.filePath("system")});
        // Roots are merged size by size: both have a 16, taken from user because it comes first,
        // and 48 exists in system alone. A folder below apps is searched too, but not one starting
        // with a dot.
        QCOMPARE(theme.sizes("alpha"), (QList<int>{16, 48}));
        QVERIFY(theme.file("alpha", 16).startsWith(dir.filePath("user/")));
        QVERIFY(theme.file("alpha", 48).endsWith("48x48/apps/deep/alpha.png"));
        QVERIFY(!theme.contains("beta"));
        // A name is not treated as a path: steps such as .. find nothing.
        QVERIFY(!theme.contains("../16x16/actions/alpha"));
    }

    void themeIndexFileListsTheFolders() {
        QTemporaryDir dir;
        writePng(dir.filePath("t/base/16x16/actions/alpha.png"), 16);
        writePng(dir.filePath("t/base/32x32/apps/alpha.png"), 32);
        // With an index.theme present, the folders it lists are the ones read, so this 48 does not
        // show up in sizes; the entry leading out of the root adds no size either.
        writePng(dir.filePath("t/base/48x48/unlisted/alpha.png"), 48);
        QFile index(dir.filePath("t/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=T\nDirectories=base/32x32/apps,base/16x16/actions,../16x16/actions\n");
        // Closing writes the buffered text to disk before the theme reads it.
        index.close();
        const IconTheme theme({dir.filePath("t")});
        QCOMPARE(theme.sizes("alpha"), (QList<int>{16, 32}));
        QVERIFY(theme.file("alpha", 32).endsWith("t/base/32x32/apps/alpha.png"));
    }

    void imagesAreSafeFromWorkerThreads() {
        const QStringList paths{"images/16/cut.png", "images/brkrs16/tree.png", "images/shaggy.gif",
                                "images/24/print.png"};
        std::vector<std::thread> workers;
        // Sized before the threads start: each worker appends to its own element, so no lock is
        // needed and the vector does not move under them.
        std::vector<QList<QImage>> results(4);
        for (int i = 0; i < 4; ++i)
            workers.emplace_back([&, i] {
                for (const QString& p : paths)
                    results[i] << Anchor::getImage(p);
            });
        // Checks come after the joins, because a failing check returns at once and destroying a
        // thread that is still joinable ends the program.
        for (auto& w : workers)
            w.join();
        for (const auto& r : results) {
            QCOMPARE(r.size(), paths.size());
            for (int j = 0; j < paths.size(); ++j) {
                QVERIFY(!r.at(j).isNull());
                QCOMPARE(r.at(j), results.front().at(j));
            }
        }
    }

    // Every caller that asks while a prefetch is drawing gets that one finished picture; asking twice and
    // for unknown names is harmless.
    void prefetchedPicturesAreWholeAndShared() {
        const QString path = QStringLiteral("images/mouse_green.gif");
        const QString unknown = QStringLiteral("images/no_such_picture.gif");
        // Requested before the askers start, so that they may find the drawing still under way.
        Anchor::prefetch(path);
        Anchor::prefetch(path);
        Anchor::prefetch(unknown);
        std::vector<std::thread> askers;
        std::vector<QImage> seen(3);
        for (int i = 0; i < 3; ++i)
            askers.emplace_back([&, i] { seen[i] = Anchor::getImage(path); });
        for (auto& a : askers)
            a.join();
        const QSize drawn = Anchor::sizeOf(path);
        for (const QImage& image : seen) {
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), drawn);
            QCOMPARE(image, seen.front());
        }
        QVERIFY(Anchor::getImage(unknown).isNull());
        Anchor::prefetch(path);
        QCOMPARE(Anchor::getImage(path), seen.front());
    }
};

TOLVEX_TEST_MAIN_GUI(AnchorTest)
#include "AnchorTest.moc"
