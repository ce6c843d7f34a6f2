/*
 * Reads the settings file back through a python3 child process, so a test compares the text on
 * disk and not values held in memory. The store is flushed, the script prints one JSON object, and
 * its entries become the returned map. Two such maps, taken before and after an action, go to
 * changedKeys.
 */
#include "SettingsFileReader.h"

#include "preferences/PreferenceStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTest>

namespace tolvex::test {

namespace {
// Raw values (no interpolation, case kept): what the file says, not what a reader makes of it.
constexpr const char* SCRIPT = R"(
import configparser, json, sys
parser = configparser.ConfigParser(interpolation=None, strict=False)
parser.optionxform = str
out = {}
if sys.argv[1:] and __import__('os').path.exists(sys.argv[1]):
    with open(sys.argv[1], encoding='utf-8') as f:
        parser.read_file(f)
for section in parser.sections():
    for key, value in parser.items(section, raw=True):
        out[section + '/' + key] = value
print(json.dumps(out))
)";
} // namespace

QMap<QString, QString> readSettingsFile() {
    PreferenceStore::flush();
    QProcess python;
    python.start("python3", {"-c", SCRIPT, PreferenceStore::fileName()});
    QMap<QString, QString> values;
    // A python3 that cannot start also makes waitForFinished return false, so this branch covers
    // that, a run over 20 seconds and a non-zero exit.
    if (!python.waitForFinished(20000) || python.exitCode() != 0) {
        // qFail records the failure but does not leave the function, hence the explicit return of
        // an empty map.
        QTest::qFail(qPrintable("configparser could not read the settings file: " +
                                QString::fromUtf8(python.readAllStandardError())),
                     __FILE__, __LINE__);
        return values;
    }
    // A settings file that does not exist prints an empty object with exit code 0, so the result
    // is an empty map and no failure.
    const QJsonObject object = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        values.insert(it.key(), it.value().toString());
    return values;
}

void clearSettingsFile() {
    PreferenceStore::settings().clear();
    PreferenceStore::flush();
}

QStringList changedKeys(const QMap<QString, QString>& before, const QMap<QString, QString>& after) {
    QSet<QString> keys(before.keyBegin(), before.keyEnd());
    keys.unite(QSet<QString>(after.keyBegin(), after.keyEnd()));
    QStringList changed;
    for (const QString& key : keys) {
        // value() gives an empty string for an absent key, so contains() is what reports a key
        // added with empty text. With {a=1, b=2} before and {b=3, c=} after, the answer is a, b,
        // c.
        if (before.contains(key) != after.contains(key) || before.value(key) != after.value(key))
            changed << key;
    }
    // QSet iterates in no fixed order; sorting lets tests compare the list directly.
    changed.sort();
    return changed;
}

} // namespace tolvex::test
