#pragma once

#include "objects/OpenTopicAttributes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>

#include <memory>

class BrokerInfoDB;
class MyJButtonWithImage;
class OrganizeFavoritesModel;
class QTableView;
class ShowConfirmDialog;
class ShowMessageDialog;

// The favourite topics of the broker store as a table: open one, delete, reorder, and save the whole
// list back in its new order. Window-modal; an opened favourite and a completed save reach the owner
// through its two listeners (command "OrganizeFavoritesDialog").
class OrganizeFavoritesDialog : public QDialog, public ActionListener {
    Q_OBJECT

public:
    // The commands of its own menu items and buttons.
    static constexpr const char* OpenFileCmd = "OpenFile";
    static constexpr const char* DeleteCmd = "Delete";
    static constexpr int MIN_WIDTH = 725;
    static constexpr int MIN_HEIGHT = 600;
    static constexpr const char* COMMAND = "OrganizeFavoritesDialog";
    static constexpr const char* TABLE_NAME = "favorites.table";

    // Without a title the dialog is titled "Organize Favorites".
    OrganizeFavoritesDialog(BrokerInfoDB* biDB, LanguageBundle::Ptr labels, QWidget* owner,
                            const QString& title = QString());
    ~OrganizeFavoritesDialog() override;

    void setCallBackTopicListener(ActionListener* listener) { alTopic = listener; }
    void setCallBackListenerRefreshMenuItem(ActionListener* listener) { alrmi = listener; }
    const QString& getBrkrProfileName() const { return brkrProfileName; }
    const OpenTopicAttributes& getOTA() const { return ota; }
    void actionPerformed(const ActionEvent& event) override;

    OrganizeFavoritesModel* getModel() const { return ofm; }
    MyJButtonWithImage* button(const QString& command) const;
    bool hasUnsavedChanges() const { return favoritesUpdated; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The answer to "save your changes?".
    class OkToSave : public ActionListener {
    public:
        explicit OkToSave(OrganizeFavoritesDialog* dialog) : dialog_(dialog) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        OrganizeFavoritesDialog* dialog_;
    };

    void showBox(const char* textKey, const char* titleKey, int type);
    void buildFavoriteListTable();
    void sizeOutColumns();
    MyJButtonWithImage* makeButton(const char* key, const char* icon, const char* command, bool enabled, QSize size);
    void handleOpenButton();
    void handleDeleteButton();
    void handleMove(bool up);
    // False when the store refused the list; the changes then stay unsaved.
    bool handleSaveButton();
    void handleCloseButton();
    void finalizeClose();
    void setMoveButtons();
    void changed();
    int selectedRow() const;
    void selectItemWarning();

    BrokerInfoDB* biDB;
    LanguageBundle::Ptr labels;
    ActionListener* alTopic = nullptr;
    ActionListener* alrmi = nullptr;
    QTableView* table = nullptr;
    OrganizeFavoritesModel* ofm = nullptr;
    MyJButtonWithImage* openButton = nullptr;
    MyJButtonWithImage* deleteButton = nullptr;
    MyJButtonWithImage* moveUpButton = nullptr;
    MyJButtonWithImage* moveDownButton = nullptr;
    MyJButtonWithImage* saveButton = nullptr;
    MyJButtonWithImage* closeButton = nullptr;
    QString brkrProfileName;
    OpenTopicAttributes ota;
    bool madeChange = false;
    bool favoritesUpdated = false;
    bool closing = false;
    int extraWidth = 0;
    std::unique_ptr<ShowConfirmDialog> scd;
    std::unique_ptr<ShowMessageDialog> smd_;
    OkToSave okToSave_{this};
};
