#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

namespace {

// The folders of the window layer, from the top down: a folder includes from its own folder and from
// folders of a lower rank only. Everything below the window layer (utils/gui, mqtt, core) may be
// included by all of them.
const QMap<QString, int>& uiRanks() {
    static const QMap<QString, int> ranks{
        {"app", 7},     {"dock", 6},   {"frames", 5},   {"tools", 4},     {"filetools", 3},
        {"dialogs", 2}, {"panels", 1}, {"handlers", 1}, {"renderers", 1}, {"chooser", 0},
    };
    return ranks;
}

// The quoted includes of every source below a src folder, as "folder/file: included" findings.
class IncludeGraph {
public:
    struct Include {
        QString file;   // relative to src
        QString target; // as written
    };

    explicit IncludeGraph(const QString& srcRoot) {
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        const QDir root(srcRoot);
        QDirIterator it(srcRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();)
                includes_.append({root.relativeFilePath(path), m.next().captured(1)});
        }
    }

    static QString folderOf(const QString& path) { return path.section(QLatin1Char('/'), 0, 0); }

    int size() const { return int(includes_.size()); }

    // A window-layer folder including from a window-layer folder of its own rank or above.
    QStringList upwardIncludes() const {
        QStringList found;
        for (const Include& i : includes_) {
            const QString from = folderOf(i.file);
            const QString to = folderOf(i.target);
            if (from == to || !uiRanks().contains(from) || !uiRanks().contains(to))
                continue;
            if (uiRanks()[to] >= uiRanks()[from])
                found << i.file + QStringLiteral(": ") + i.target;
        }
        found.sort();
        return found;
    }

    // Every cycle of includes among the window-layer folders, as "a -> b -> a".
    QStringList cycles() const {
        QMap<QString, QSet<QString>> edges;
        for (const Include& i : includes_) {
            const QString from = folderOf(i.file);
            const QString to = folderOf(i.target);
            if (from != to && uiRanks().contains(from) && uiRanks().contains(to))
                edges[from].insert(to);
        }
        QStringList found;
        QHash<QString, int> state; // 1 on the path, 2 done
        QStringList path;
        std::function<void(const QString&)> visit = [&](const QString& folder) {
            state[folder] = 1;
            path << folder;
            for (const QString& next : edges.value(folder)) {
                if (state.value(next) == 1)
                    found << (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
                else if (state.value(next) == 0)
                    visit(next);
            }
            path.removeLast();
            state[folder] = 2;
        };
        for (const QString& folder : edges.keys())
            if (state.value(folder) == 0)
                visit(folder);
        return found;
    }

    // A window-layer file naming an MQTT 3 or MQTT 5 worker form instead of the worker factory.
    QStringList protocolIncludes() const {
        QStringList found;
        for (const Include& i : includes_) {
            const QString to = folderOf(i.target);
            if (uiRanks().contains(folderOf(i.file)) && (to == "mqttv3" || to == "mqttv5"))
                found << i.file + QStringLiteral(": ") + i.target;
        }
        found.sort();
        return found;
    }

private:
    QList<Include> includes_;
};

void writeSource(const QDir& root, const QString& path, const QByteArray& text) {
    QVERIFY(root.mkpath(QFileInfo(root.filePath(path)).path()));
    QFile file(root.filePath(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The window layer's folders depend one way, never in a circle, and never on a protocol form.
class IncludeLayersTest : public QObject {
    Q_OBJECT

    QString srcRoot() const { return qEnvironmentVariable("TOLVEX_SOURCE_DIR") + QStringLiteral("/src"); }

private slots:
    void sourceTreeFound() {
        QVERIFY2(QFileInfo(srcRoot() + "/app/MainTableFrame.h").isFile(), qPrintable(srcRoot()));
        QVERIFY(IncludeGraph(srcRoot()).size() > 1000);
    }

    void noFolderIncludesFromALayerAbove() {
        const QStringList found = IncludeGraph(srcRoot()).upwardIncludes();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void noCycleAmongTheWindowFolders() {
        const QStringList found = IncludeGraph(srcRoot()).cycles();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void windowsUseTheWorkerFactoryOnly() {
        const QStringList found = IncludeGraph(srcRoot()).protocolIncludes();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The checks find what they are there for, in a small tree made for it.
    void faultsOfAMadeUpTreeAreFound() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writeSource(root, "dialogs/A.cpp", "#include \"dock/Hub.h\"\n#include \"chooser/C.h\"\n");
        writeSource(root, "dock/Hub.h", "#include \"dialogs/A.h\"\n");
        writeSource(root, "tools/T.cpp", "  #  include \"filetools/F.h\"\n#include \"mqttv5/MQTTv5X.h\"\n");
        writeSource(root, "filetools/F.cpp", "#include \"tools/T.h\"\n#include \"utils/gui/W.h\"\n");
        writeSource(root, "mqtt/MQTTWorkerFactory.cpp", "#include \"mqttv3/MQTTv3X.h\"\n");
        const IncludeGraph graph(dir.path());
        // The MQTT tools carry the file tools' menu: only the way back up is a fault.
        QCOMPARE(graph.upwardIncludes(), (QStringList{"dialogs/A.cpp: dock/Hub.h", "filetools/F.cpp: tools/T.h"}));
        QStringList cycles = graph.cycles();
        cycles.sort();
        QCOMPARE(cycles, (QStringList{"dialogs -> dock -> dialogs", "filetools -> tools -> filetools"}));
        QCOMPARE(graph.protocolIncludes(), QStringList{"tools/T.cpp: mqttv5/MQTTv5X.h"});
    }
};

TOLVEX_TEST_MAIN_CORE(IncludeLayersTest)
#include "IncludeLayersTest.moc"
