#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>

class FindDialog;
class HexByteArrayAbstract;
class HexByteTableModel;
class HexTable;
class QMenu;
class QScrollArea;

// Shows a payload as rows of 16 bytes with an ASCII or EBCDIC text column and lets the user overtype
// bytes in the hex cells; the payload keeps its length. Each change sends the owner "EnableSaveQ".
// Copy puts the selected cells on the clipboard; Find searches the payload's text.
class HexEditorPanel : public QWidget, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexEditorPanel";
    static constexpr const char* POPUP_NAME = "hexeditor.popup";
    static inline const QColor FIND_BACKGROUND{255, 153, 0};
    static inline const QColor FIND_FOREGROUND{0, 0, 0};
    class OkFindMessage;
    class CancelFindMessage;

    HexEditorPanel(QWidget* parent, ActionListener* parentAL);
    ~HexEditorPanel() override;

    // Call once per panel: builds the table over the data (not copied).
    void setByteData(const QByteArray& data, bool ebcdic);
    void setByteArray(std::shared_ptr<HexByteArrayAbstract> data);
    std::shared_ptr<HexByteArrayAbstract> getByteArray() const { return hba; }
    // The table's popup becomes menu (the owner's commands); the panel's own is dropped.
    void setPopup(QMenu* menu);
    // Find searches the bytes themselves: the typed text as UTF-8, or typed hex digits; without case only
    // ASCII letters fold. Otherwise Find searches the text the bytes decode to.
    void setFindsBytes(bool bytes) { findsBytes_ = bytes; }
    // The data with every edit applied.
    QByteArray getByteData() const;
    bool isDirty() const;

    void actionPerformed(const ActionEvent& event) override;
    void addPopup();
    void handleCopy();
    void handleFindText(bool reset);
    void findTextonHexDataTab(const QString& key, bool caseSensitive);
    // The next match of the bytes: its row's text cell selected and centred, or the not-found box.
    void findBytesOnHexDataTab(const QByteArray& key, bool caseSensitive);
    static void scrollToCenter(HexTable* table, int row, int column);
    void setMyLang(const QLocale& locale);

    HexTable* getHexTable() const { return hexTable; }
    FindDialog* getFindDialog() const;
    qint64 getCurrentFindPosition() const { return currentFindPosition; }

    // The text searched: the bytes decoded as UTF-8, one character per invalid byte, optionally each
    // character lower-cased on its own so that offsets stay put; and the byte at which a character starts.
    static QString searchText(const QByteArray& bytes, bool lower);
    static qint64 byteOffsetOf(const QByteArray& bytes, qint64 charOffset);

private:
    void showNotFound();
    void endFind();
    void selectHit(qint64 byteOffset);

    QPointer<QWidget> parent;
    ActionListener* parentAL;
    std::shared_ptr<HexByteArrayAbstract> hba;
    HexByteTableModel* model = nullptr;
    HexTable* hexTable = nullptr;
    QMenu* shortPopup = nullptr;
    LanguageBundle::Ptr labels;
    QString searchString;
    qint64 currentFindPosition = 0;
    bool firstFind = true;
    QColor currentFGColor;
    QColor currentBGColor;
    bool findColoursOn_ = false;
    bool findsBytes_ = false;
    QPointer<FindDialog> fd;
    bool _dirty = false;
    OkFindMessage* okFindMessage_;
    CancelFindMessage* cancelFindMessage_;
};

class HexEditorPanel::OkFindMessage : public ActionListener {
public:
    explicit OkFindMessage(HexEditorPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent& event) override;

private:
    HexEditorPanel* panel_;
};

class HexEditorPanel::CancelFindMessage : public ActionListener {
public:
    explicit CancelFindMessage(HexEditorPanel* panel) : panel_(panel) {}
    void actionPerformed(const ActionEvent& event) override;

private:
    HexEditorPanel* panel_;
};
