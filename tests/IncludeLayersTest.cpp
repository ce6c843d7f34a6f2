/*
 * Checks the include structure of the source tree by reading it as text, without compiling it.
 * IncludeGraph collects the include lines below src, BuildLayers reads from src/CMakeLists.txt
 * which layer builds which file, and the graph's query methods combine the two with the rank and
 * layer tables into lists of readable findings. The tests on the real tree, found through the
 * TOLVEX_SOURCE_DIR environment variable, expect those lists to be empty. The last three tests
 * write small trees into temporary folders and expect exact findings, which shows that an empty
 * list is not just a blind check.
 */
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QMap>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// The folders of the window layer, from the top down: a folder includes from its own folder and from
// folders of a lower rank only. Everything below the window layer (utils/gui, mqtt, core) may be
// included by all of them.
const QMap<QString, int>& uiRanks() {
    // Equal ranks bar each other: panels and handlers are both 1, so neither may include from the
    // other. A new window folder needs an entry here, or tablesMatchTheBuild fails.
    static const QMap<QString, int> ranks{
        {"app", 7},     {"dock", 6},   {"frames", 5},   {"tools", 4},   {"filetools", 3},
        {"dialogs", 2}, {"panels", 1}, {"handlers", 1}, {"chooser", 0},
    };
    return ranks;
}

// These must be spelled as the first word of each tolvex_add_layer call, since layers are looked
// up by that name.
const QString kCore = QStringLiteral("tolvex_core");
const QString kMqtt = QStringLiteral("tolvex_mqtt");
const QString kWidgets = QStringLiteral("tolvex_widgets");
const QString kUi = QStringLiteral("tolvex_ui");

// Which build layers a file of a layer may include from.
const QMap<QString, QSet<QString>>& mayInclude() {
    // Each layer lists itself because layerBreaches makes no exception for includes within one
    // layer. The MQTT and widget layers are siblings: both rest on the core and neither reaches
    // the other.
    static const QMap<QString, QSet<QString>> table{
        {kCore, {kCore}},
        {kMqtt, {kCore, kMqtt}},
        {kWidgets, {kCore, kWidgets}},
        {kUi, {kCore, kMqtt, kWidgets, kUi}},
    };
    return table;
}

// The layers that link no widget module and so include no widget header.
bool barsWidgetHeaders(const QString& layer) {
    return layer == kCore || layer == kMqtt;
}

// The header names of the Qt modules built on widgets, as installed (less the forwarding headers they
// share with QtCore and QtGui, such as qaction.h).
QSet<QString> widgetHeaderNames() {
    // Asks the Qt installation for its header folder, so the names follow the Qt in use instead of
    // a list kept by hand.
    const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    // A module folder that does not exist gives an empty set, so a Qt without that module adds no
    // names and raises no error.
    auto names = [&](const QString& module) {
        const QStringList list = QDir(headers.filePath(module)).entryList(QDir::Files);
        return QSet<QString>(list.begin(), list.end());
    };
    QSet<QString> found = names("QtWidgets") | names("QtPrintSupport") | names("QtCharts");
    // A name that QtCore or QtGui also installs is no proof of a widget dependency. Without this
    // subtraction a core file including qaction.h would be reported.
    found -= names("QtCore") | names("QtGui");
    return found;
}

// Undoes the CMake quoting of one argument: the outer quotes go and each doubled backslash becomes
// one, so "/app/main\\.cpp$" turns into the pattern /app/main\.cpp$. A word without quotes at both
// ends is returned as it is.
QString cmakeUnquote(QString word) {
    if (word.size() >= 2 && word.startsWith(QLatin1Char('"')) && word.endsWith(QLatin1Char('"')))
        word = word.mid(1, word.size() - 2).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return word;
}

// The build's layers as src/CMakeLists.txt makes them (tolvex_add_layer): each one's folders, globbed
// with their subfolders, less the paths its EXCLUDE patterns match.
class BuildLayers {
public:
    // The folders are relative to src, while the exclude patterns are searched for in absolute
    // paths.
    struct Layer {
        QString name;
        QStringList dirs;
        QList<QRegularExpression> excludes;
    };

    // Makes the root absolute because layersOf matches the exclude patterns against full paths. If
    // CMakeLists.txt cannot be opened the list of layers stays empty, and every file then counts
    // as being in no layer.
    explicit BuildLayers(const QString& srcRoot) : root_(QDir(srcRoot).absolutePath()) {
        QFile file(root_ + QStringLiteral("/CMakeLists.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QString text = QString::fromUtf8(file.readAll());
        // Comments must go before the calls are searched, since a closing parenthesis inside one
        // would end the argument list early. A hash counts only at the start of the text or after
        // white space, so one inside a word is kept.
        text.remove(QRegularExpression(QStringLiteral("(^|\\s)#[^\\n]*")));
        // The argument list runs over line ends up to the first closing parenthesis, so no
        // argument may contain one.
        static const QRegularExpression call(QStringLiteral("tolvex_add_layer\\(([^)]*)\\)"));
        // Arguments are split at white space alone, quoted or not, so a folder or pattern must not
        // contain a blank.
        for (auto m = call.globalMatch(text); m.hasNext();)
            layers_ << parse(
                m.next().captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    }

    QStringList names() const {
        QStringList found;
        for (const Layer& l : layers_)
            found << l.name;
        return found;
    }

    // An unknown layer name gives an empty list, the same answer as a layer without folders.
    QStringList dirsOf(const QString& name) const {
        for (const Layer& l : layers_)
            if (l.name == name)
                return l.dirs;
        return {};
    }

    // The layers that build a file given relative to src (one, if the build is sound).
    QStringList layersOf(const QString& path) const {
        QStringList found;
        const QString absolute = root_ + QLatin1Char('/') + path;
        for (const Layer& l : layers_) {
            // The slash is added so that a folder matches as a whole name: mqtt covers
            // mqtt/Handler.h but not mqttv3/X.h. An empty path matches no folder, which
            // layerBreaches relies on for includes that were not resolved.
            const bool inDir = std::any_of(l.dirs.begin(), l.dirs.end(),
                                           [&](const QString& d) { return path.startsWith(d + QLatin1Char('/')); });
            // The patterns are searched anywhere in the absolute path unless they anchor
            // themselves. With DIRS mqtt and EXCLUDE "/mqtt/hdrs/", the file mqtt/hdrs/Msg.h is
            // dropped from that layer and left to the one that names mqtt/hdrs.
            const bool excluded = std::any_of(l.excludes.begin(), l.excludes.end(), [&](const QRegularExpression& e) {
                return e.match(absolute).hasMatch();
            });
            if (inDir && !excluded)
                found << l.name;
        }
        return found;
    }

private:
    // Walks the words after the layer name and files each under the last keyword seen. LINKS is
    // recognised only to end the section before it: without it, the linked targets would be taken
    // for folders or patterns. Words before the first keyword are ignored.
    static Layer parse(const QStringList& words) {
        Layer layer;
        layer.name = words.value(0);
        QString section;
        for (const QString& word : words.mid(1)) {
            if (word == "DIRS" || word == "EXCLUDE" || word == "LINKS")
                section = word;
            else if (section == "DIRS")
                layer.dirs << word;
            else if (section == "EXCLUDE")
                layer.excludes << QRegularExpression(cmakeUnquote(word));
        }
        return layer;
    }

    QString root_;
    QList<Layer> layers_;
};

// The includes of every source below a src folder, as "folder/file: included" findings.
class IncludeGraph {
public:
    // One include line; its target and resolved path differ when the include is written relative
    // to the including file.
    struct Include {
        QString file;     // relative to src
        QString target;   // as written
        QString resolved; // the included file relative to src, empty where it is not in the tree
        bool system;      // <...>
    };

    // Reads all headers and sources below the folder once; the queries then work on the two lists.
    // Preprocessor conditions are not evaluated, so an include in an inactive branch counts too. A
    // file that cannot be opened is left out of both lists.
    explicit IncludeGraph(const QString& srcRoot) {
        // The multiline option lets the caret match at each line start, and blanks are allowed
        // around the hash. A line that starts with two slashes does not match.
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"),
                                                QRegularExpression::MultilineOption);
        const QDir root(srcRoot);
        QDirIterator it(srcRoot, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString rel = root.relativeFilePath(path);
            // Recorded before the includes are read, so a file that includes nothing is still
            // checked for its layer.
            files_ << rel;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                const bool system = match.captured(1) == QLatin1String("<");
                const QString target = match.captured(2);
                // Angle-bracket includes are never looked up in the tree; their empty resolved
                // path keeps them out of the folder edges.
                includes_.append({rel, target, system ? QString() : resolve(root, rel, target), system});
            }
        }
        // The directory walk promises no order. Sorting here gives unplacedFiles a stable report,
        // while the queries over includes_ sort their own findings or choose edges by name.
        files_.sort();
    }

    // Two different grains: for kit/a/A.h this gives kit, the unit of the window ranks, and dirOf
    // gives kit/a, the unit of folderCycles.
    static QString folderOf(const QString& path) { return path.section(QLatin1Char('/'), 0, 0); }
    static QString dirOf(const QString& path) { return QFileInfo(path).path(); }

    int size() const { return int(includes_.size()); }

    // A window-layer folder including from a window-layer folder of its own rank or above.
    QStringList upwardIncludes() const {
        QStringList found;
        for (const Include& i : quoted()) {
            const QString from = folderOf(i.file);
            const QString to = folderOf(targetOf(i));
            // Without the first test each include inside one folder would be a finding, since a
            // folder's rank is not below itself. Folders without a rank, such as utils, are not
            // judged here.
            if (from == to || !uiRanks().contains(from) || !uiRanks().contains(to))
                continue;
            // For example dialogs (2) including from dock (6) is reported, and tools (4) including
            // from filetools (3) is not.
            if (uiRanks()[to] >= uiRanks()[from])
                found << i.file + QStringLiteral(": ") + i.target;
        }
        found.sort();
        return found;
    }

    // Every cycle of includes among the window-layer folders, as "a -> b -> a".
    QStringList cycles() const {
        QMap<QString, QSet<QString>> edges;
        for (const Include& i : quoted()) {
            const QString from = folderOf(i.file);
            const QString to = folderOf(targetOf(i));
            if (from != to && uiRanks().contains(from) && uiRanks().contains(to))
                edges[from].insert(to);
        }
        QStringList found;
        // A folder missing from the hash reads as 0, which means not visited yet.
        QHash<QString, int> state; // 1 on the path, 2 done
        QStringList path;
        std::function<void(const QString&)> visit = [&](const QString& folder) {
            state[folder] = 1;
            path << folder;
            for (const QString& next : edges.value(folder)) {
                // Meeting a folder that is still on the path closes a circle. The path is cut at
                // that folder: with dialogs, dock on the path and dialogs next, the finding is
                // dialogs -> dock -> dialogs.
                if (state.value(next) == 1)
                    found << (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
                else if (state.value(next) == 0)
                    visit(next);
            }
            path.removeLast();
            // Marked done only after all its edges were followed; a later route into this folder
            // then neither repeats the walk nor counts as a circle.
            state[folder] = 2;
        };
        // Starts from each folder not reached so far, because the graph may fall into separate
        // parts.
        for (const QString& folder : edges.keys())
            if (state.value(folder) == 0)
                visit(folder);
        return found;
    }

    // A window-layer file naming an MQTT 3 or MQTT 5 worker form instead of the worker factory.
    QStringList protocolIncludes() const {
        QStringList found;
        for (const Include& i : quoted()) {
            const QString to = folderOf(targetOf(i));
            // Only the including side is limited to window folders, so the worker factory in mqtt
            // may name both protocol folders.
            if (uiRanks().contains(folderOf(i.file)) && (to == "mqttv3" || to == "mqttv5"))
                found << i.file + QStringLiteral(": ") + i.target;
        }
        found.sort();
        return found;
    }

    // Sources no layer builds, or more than one does (the program's entry point is built on its own).
    QStringList unplacedFiles(const BuildLayers& layers) const {
        QStringList found;
        for (const QString& file : files_) {
            const QStringList in = layers.layersOf(file);
            // A file in two layers is reported with both names joined. The entry point is exempt
            // whatever number of layers claims it.
            if (in.size() != 1 && file != QLatin1String("app/main.cpp"))
                found << file + QStringLiteral(": ") + (in.isEmpty() ? QStringLiteral("no layer") : in.join(", "));
        }
        return found;
    }

    // A file including from a layer its own may not reach, or a widget header where its layer has none.
    QStringList layerBreaches(const BuildLayers& layers, const QSet<QString>& widgetHeaders) const {
        QStringList found;
        for (const Include& i : includes_) {
            // A file outside all layers is skipped because unplacedFiles already reports it; for a
            // file in several, the first layer is used.
            const QString from = layers.layersOf(i.file).value(0);
            if (from.isEmpty())
                continue;
            // Angle-bracket includes are judged by header name alone and only in layers that bar
            // widgets. Quoted ones are judged by the layer of the file they resolve to.
            if (i.system) {
                if (barsWidgetHeaders(from) && isWidgetHeader(i.target, widgetHeaders))
                    found << QStringLiteral("%1 (%2): <%3> is a widget header").arg(i.file, from, i.target);
                continue;
            }
            // An include that was not resolved has no layer and so gives no finding; the same
            // holds for a target that no layer builds.
            const QString to = layers.layersOf(i.resolved).value(0);
            if (!to.isEmpty() && !mayInclude().value(from).contains(to))
                found << QStringLiteral("%1 (%2): %3 (%4)").arg(i.file, from, i.target, to);
        }
        found.sort();
        return found;
    }

    // The include cycles between the folders below src, each directory a node: one line per cycle
    // ("a -> b -> a") with one include per edge.
    QStringList folderCycles() const {
        const QMap<QString, QMap<QString, QString>> edges = folderEdges();
        QStringList found;
        for (const QSet<QString>& cycle : stronglyConnected(edges))
            found << describe(cycle, edges);
        return found;
    }

private:
    // Looks below src first and then beside the including file, and returns one clean spelling for
    // both: "../kit/Box.h" in base/Store.h becomes kit/Box.h. Folder and layer lookups compare
    // text, so a path with dots left in it would match the wrong folder or none.
    static QString resolve(const QDir& root, const QString& file, const QString& target) {
        if (QFileInfo(root.filePath(target)).isFile())
            return QDir::cleanPath(target);
        const QString beside = QDir::cleanPath(dirOf(file) + QLatin1Char('/') + target);
        return QFileInfo(root.filePath(beside)).isFile() ? beside : QString();
    }

    // Falls back on the written text, so an include of a missing file can still be judged by its
    // first folder.
    static QString targetOf(const Include& i) { return i.resolved.isEmpty() ? i.target : i.resolved; }

    static bool isWidgetHeader(const QString& target, const QSet<QString>& names) {
        static const QStringList modules{"QtWidgets", "QtPrintSupport", "QtCharts"};
        // Either form is enough: QtWidgets/QLabel is caught by its module and a bare QMessageBox
        // by its name.
        return modules.contains(folderOf(target)) || names.contains(target.section(QLatin1Char('/'), -1));
    }

    QList<Include> quoted() const {
        QList<Include> found;
        std::copy_if(includes_.begin(), includes_.end(), std::back_inserter(found),
                     [](const Include& i) { return !i.system; });
        return found;
    }

    // Folder to folder, with one include that makes the edge (the first by name, so reports are stable).
    QMap<QString, QMap<QString, QString>> folderEdges() const {
        QMap<QString, QMap<QString, QString>> edges;
        for (const Include& i : includes_) {
            if (i.resolved.isEmpty())
                continue;
            const QString from = dirOf(i.file);
            const QString to = dirOf(i.resolved);
            const QString why = i.file + QStringLiteral(" includes ") + i.target;
            // Keeps the smallest text for each pair of folders, so the walk order does not matter.
            // Includes within one folder make no edge, which also means that no folder has an edge
            // to itself.
            if (from != to && (!edges[from].contains(to) || why < edges[from][to]))
                edges[from][to] = why;
        }
        return edges;
    }

    // The groups of folders that reach each other (Tarjan), groups of one left out.
    static QList<QSet<QString>> stronglyConnected(const QMap<QString, QMap<QString, QString>>& edges) {
        // The index is the order of first visit; low is the smallest index known to be reachable
        // among the folders still on the stack.
        QHash<QString, int> index, low;
        QStringList stack;
        QSet<QString> onStack;
        QList<QSet<QString>> found;
        std::function<void(const QString&)> visit = [&](const QString& v) {
            // The right side is evaluated before index gains its new entry, so the numbers start
            // at 0. Both begin equal and low can only fall from there.
            index[v] = low[v] = int(index.size());
            stack << v;
            onStack << v;
            for (const QString& w : edges.value(v).keys()) {
                if (!index.contains(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.contains(w)) {
                    // A folder that has left the stack belongs to a finished group and cannot lead
                    // back here, so it must not lower the value.
                    low[v] = std::min(low[v], index[w]);
                }
            }
            // A smaller low means an earlier folder is reachable, so this one stays on the stack
            // until the first folder of its group collects it.
            if (low[v] != index[v])
                return;
            QSet<QString> group;
            QString w;
            // The group is everything stacked since v, including v itself, which is why the loop
            // tests after popping.
            do {
                w = stack.takeLast();
                onStack.remove(w);
                group << w;
            } while (w != v);
            if (group.size() > 1)
                found << group;
        };
        for (const QString& v : edges.keys())
            if (!index.contains(v))
                visit(v);
        return found;
    }

    // The shortest way round from the group's first folder, each edge with one include.
    static QString describe(const QSet<QString>& group, const QMap<QString, QMap<QString, QString>>& edges) {
        QStringList names(group.begin(), group.end());
        names.sort();
        // Starting from the first name in sorted order keeps the report independent of the set's
        // own order.
        const QString start = names.first();
        QHash<QString, QString> cameFrom;
        QQueue<QString> queue;
        queue << start;
        QString last;
        while (!queue.isEmpty() && last.isEmpty()) {
            const QString v = queue.dequeue();
            for (const QString& w : edges.value(v).keys()) {
                if (!group.contains(w))
                    continue;
                // The start is never entered in cameFrom; this ends the search and lets the walk
                // back stop there.
                if (w == start) {
                    last = v;
                    break;
                }
                // Only the first way to a folder is kept, since a later one cannot be shorter.
                if (!cameFrom.contains(w)) {
                    cameFrom[w] = v;
                    queue << w;
                }
            }
        }
        QStringList path{start};
        // Runs from the last folder back to the start and inserts each at position 1, which turns
        // the reversed route the right way round.
        for (QString v = last; v != start; v = cameFrom.value(v))
            path.insert(1, v);
        path << start;
        QString text = path.join(QStringLiteral(" -> "));
        for (int k = 0; k + 1 < path.size(); ++k)
            text += QStringLiteral("\n    %1 -> %2: %3").arg(path[k], path[k + 1], edges[path[k]][path[k + 1]]);
        // The path names the start twice, so its edges number one less than its entries. For kit/a
        // -> kit/b -> kit/a that is 2 edges against a group of 3 folders, and the note then lists
        // the whole group.
        if (path.size() - 1 < names.size())
            text += QStringLiteral("\n    (one way round the folders %1)").arg(names.join(", "));
        return text;
    }

    QStringList files_;
    QList<Include> includes_;
};

// Creates the folders on the way and writes one file, which is closed and flushed on return,
// before a graph reads it. It returns void because QVERIFY leaves the function with a plain
// return; a failure is recorded, but the calling test runs on.
void writeSource(const QDir& root, const QString& path, const QByteArray& text) {
    QVERIFY(root.mkpath(QFileInfo(root.filePath(path)).path()));
    QFile file(root.filePath(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The folders depend one way, never in a circle: no layer reaches a layer above it, the window layer's
// folders follow their ranks, and windows never name a protocol form.
class IncludeLayersTest : public QObject {
    Q_OBJECT

    QString srcRoot() const { return qEnvironmentVariable("TOLVEX_SOURCE_DIR") + QStringLiteral("/src"); }

private slots:
    // Guards the tests on the real tree: with a wrong or unset source folder the graph would be
    // empty, and a check that expects no findings would pass without having looked at anything.
    void sourceTreeFound() {
        QVERIFY2(QFileInfo(srcRoot() + "/app/MainTableFrame.h").isFile(), qPrintable(srcRoot()));
        QVERIFY(IncludeGraph(srcRoot()).size() > 1000);
    }

    // The tables of this test name the layers and window folders the build makes.
    void tablesMatchTheBuild() {
        // Layer names are compared in the order of the calls in CMakeLists.txt; the window folders
        // are sorted first because the keys of a QMap come out sorted.
        const BuildLayers layers(srcRoot());
        QCOMPARE(layers.names(), (QStringList{kCore, kMqtt, kWidgets, kUi}));
        QStringList uiDirs = layers.dirsOf(kUi);
        uiDirs.sort();
        QCOMPARE(uiDirs, uiRanks().keys());
        for (const QString& name : layers.names())
            for (const QString& dir : layers.dirsOf(name))
                QVERIFY2(QFileInfo(srcRoot() + '/' + dir).isDir(), qPrintable(name + ": " + dir));
        // An empty or wrong name set would let widget includes pass unseen, so known widget
        // headers must be in it and shared or core ones must not.
        const QSet<QString> widgets = widgetHeaderNames();
        for (const char* header : {"QWidget", "QDialog", "QMainWindow", "QMessageBox", "QApplication", "QPrinter"})
            QVERIFY2(widgets.contains(header), header);
        QVERIFY(!widgets.contains("QAction") && !widgets.contains("qaction.h") && !widgets.contains("QObject"));
    }

    // Matters for layerBreaches too, which skips files without a layer and looks only at the first
    // layer of the others.
    void everySourceIsInOneLayer() {
        const QStringList found = IncludeGraph(srcRoot()).unplacedFiles(BuildLayers(srcRoot()));
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Works on the build's layers and follows resolved paths, unlike the next check, which
    // compares ranks inside the window layer.
    void noLayerIncludesFromALayerAbove() {
        const QStringList found = IncludeGraph(srcRoot()).layerBreaches(BuildLayers(srcRoot()), widgetHeaderNames());
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void noFolderIncludesFromALayerAbove() {
        const QStringList found = IncludeGraph(srcRoot()).upwardIncludes();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void noCycleAmongTheWindowFolders() {
        const QStringList found = IncludeGraph(srcRoot()).cycles();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Takes in all folders below src and treats subfolders as separate nodes, so it can find
    // circles that the window check does not see.
    void noCycleAmongAnyFolders() {
        const QStringList found = IncludeGraph(srcRoot()).folderCycles();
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
        // Several included files are never written, so these findings also exercise the fallback
        // to the text of the include.
        writeSource(root, "dialogs/A.cpp", "#include \"dock/Hub.h\"\n#include \"chooser/C.h\"\n");
        writeSource(root, "dock/Hub.h", "#include \"dialogs/A.h\"\n");
        // The odd spacing around the hash must still be read as an include.
        writeSource(root, "tools/T.cpp", "  #  include \"filetools/F.h\"\n#include \"mqttv5/MQTTv5X.h\"\n");
        // The include from utils has no rank and must stay out of the findings.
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

    // Layers as a made-up CMakeLists.txt names them, with an excluded folder that another layer builds.
    void layerBreachesOfAMadeUpTreeAreFound() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        // Covers the forms the parser must handle: a comment, calls over one and several lines, an
        // ignored LINKS section and a quoted pattern with an escaped dot.
        writeSource(
            root, "CMakeLists.txt",
            "# the bottom\ntolvex_add_layer(tolvex_core\n  DIRS base mqtt/hdrs\n  LINKS Qt6::Core)\n"
            "tolvex_add_layer(tolvex_mqtt DIRS mqtt EXCLUDE \"/mqtt/hdrs/\" LINKS tolvex_core)\n"
            "tolvex_add_layer(tolvex_widgets DIRS kit LINKS tolvex_core)\n"
            "tolvex_add_layer(tolvex_ui\n  DIRS app\n  EXCLUDE \"/app/main\\\\.cpp$\"\n  LINKS tolvex_widgets)\n");
        writeSource(root, "base/Store.h",
                    "#include <QString>\n#include <QtWidgets/QLabel>\n#include \"../kit/Box.h\"\n");
        // Store.h is found beside its includer and lies in the same layer, and qaction.h is a
        // shared header, so only QMessageBox is a finding here.
        writeSource(root, "base/Store.cpp", "#include \"Store.h\"\n#include <QMessageBox>\n#include <qaction.h>\n");
        writeSource(root, "mqtt/hdrs/Msg.h", "#include \"base/Store.h\"\n#include \"mqtt/Handler.h\"\n");
        writeSource(root, "mqtt/Handler.h",
                    "#include \"mqtt/hdrs/Msg.h\"\n#include <QDialog>\n#include \"app/Win.h\"\n");
        writeSource(root, "kit/Box.h", "#include <QWidget>\n#include \"mqtt/Handler.h\"\n#include \"base/Store.h\"\n");
        // The window layer may include from all four layers, so this file adds no finding.
        writeSource(root, "app/Win.h",
                    "#include \"kit/Box.h\"\n#include \"mqtt/Handler.h\"\n#include \"base/Store.h\"\n");
        writeSource(root, "app/main.cpp", "#include \"app/Win.h\"\n");
        // An empty file has no includes but must still be reported as unplaced.
        writeSource(root, "stray/Lost.h", "");

        const BuildLayers layers(dir.path());
        QCOMPARE(layers.layersOf("mqtt/hdrs/Msg.h"), QStringList{kCore});
        QCOMPARE(layers.layersOf("app/main.cpp"), QStringList());
        const IncludeGraph graph(dir.path());
        QCOMPARE(graph.unplacedFiles(layers), QStringList{"stray/Lost.h: no layer"});
        QCOMPARE(graph.layerBreaches(layers, widgetHeaderNames()),
                 (QStringList{
                     "base/Store.cpp (tolvex_core): <QMessageBox> is a widget header",
                     "base/Store.h (tolvex_core): ../kit/Box.h (tolvex_widgets)",
                     "base/Store.h (tolvex_core): <QtWidgets/QLabel> is a widget header",
                     "kit/Box.h (tolvex_widgets): mqtt/Handler.h (tolvex_mqtt)",
                     "mqtt/Handler.h (tolvex_mqtt): <QDialog> is a widget header",
                     "mqtt/Handler.h (tolvex_mqtt): app/Win.h (tolvex_ui)",
                     "mqtt/hdrs/Msg.h (tolvex_core): mqtt/Handler.h (tolvex_mqtt)",
                 }));
    }

    // Cycles between subfolders, each with one include per edge.
    void folderCyclesOfAMadeUpTreeAreFound() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writeSource(root, "kit/a/A.h", "#include \"kit/b/B.h\"\n");
        // A second include for the edge from kit/a to kit/b. Its text sorts before that of A.h, so
        // the report must quote this one.
        writeSource(root, "kit/a/A.cpp", "#include \"A.h\"\n#include \"../b/B.h\"\n");
        writeSource(root, "kit/b/B.h", "#include \"kit/c/C.h\"\n#include \"kit/a/A.h\"\n");
        // Nothing in kit includes back, so kit stays out of the group although kit/c reaches it.
        writeSource(root, "kit/c/C.h", "#include \"kit/a/A.h\"\n#include \"kit/K.h\"\n");
        writeSource(root, "kit/K.h", "#include <QString>\n");
        writeSource(root, "x/X.h", "#include \"y/Y.h\"\n");
        // The missing gone/G.h must not make an edge.
        writeSource(root, "y/Y.h", "#include \"x/X.h\"\n#include \"gone/G.h\"\n");
        // z reaches the circle of x and y but is not reached from it, so it must not appear.
        writeSource(root, "z/Z.h", "#include \"x/X.h\"\n");
        const IncludeGraph graph(dir.path());

        QStringList found = graph.folderCycles();
        found.sort();
        QCOMPARE(found, (QStringList{
                            "kit/a -> kit/b -> kit/a\n"
                            "    kit/a -> kit/b: kit/a/A.cpp includes ../b/B.h\n"
                            "    kit/b -> kit/a: kit/b/B.h includes kit/a/A.h\n"
                            "    (one way round the folders kit/a, kit/b, kit/c)",
                            "x -> y -> x\n"
                            "    x -> y: x/X.h includes y/Y.h\n"
                            "    y -> x: y/Y.h includes x/X.h",
                        }));
    }
};

// The moc file is included below because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same translation unit.
TOLVEX_TEST_MAIN_CORE(IncludeLayersTest)
#include "IncludeLayersTest.moc"
