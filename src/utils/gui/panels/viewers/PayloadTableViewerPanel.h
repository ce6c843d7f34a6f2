#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/models/payloadtables/PayloadTableLoader.h"
#include "utils/objects/ActionListener.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QTableView;
class UserFormatSortModel;
class UserFormatTableModel;

// The common part of the fixed-width, CSV and FIX viewers: a read-only, sortable table with row numbers,
// filled a slice at a time on the GUI thread so that the first rows show at once and a large payload
// never freezes the window; a notice above it (no format, a format that cannot be used) and a line below
// it that says why reading stopped early or what the user should know about the data.
class PayloadTableViewerPanel : public QWidget, public ActionListener {
    Q_OBJECT
public:
    // The header height of the last table built, shared by the viewers of one kind (see headerHeight()).
    static constexpr int DEFAULT_HEADER_HEIGHT = 30;
    static constexpr int ROW_NUMBER_WIDTH = 50;
    // Rows read before the table first shows, and the time one later slice may take.
    static constexpr int FIRST_SLICE_ROWS = 2000;
    static constexpr qint64 FIRST_SLICE_MILLISECONDS = 30;
    static constexpr qint64 SLICE_MILLISECONDS = 40;
    // The widest a column is made to show its first values.
    static constexpr int MAX_FITTED_WIDTH = 400;

    PayloadTableViewerPanel(const char* myName, QWidget* parent, ActionListener* parentAL);
    ~PayloadTableViewerPanel() override;

    UserFormatTableModel* getTableModel() const { return model; }
    // True once the whole payload is read (or reading stopped early).
    bool isLoaded() const;
    // Reads what is left at once: for callers that need the whole table now.
    void loadAll();
    // The line below the table; empty when all went well.
    QString getStatusText() const;
    // The notice shown instead of a table; empty while a table is shown.
    QString getNoticeText() const;

    void sizeOutColumns(int count);
    // Texts from then on in the locale's language.
    void setMyLang(const QLocale& locale) {
        labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS), locale);
    }

signals:
    // The whole payload is read into the table.
    void tableLoaded();

protected:
    // Replaces the table with a new one that the loader fills.
    void startTable(std::unique_ptr<PayloadTableLoader> loader);
    // Shows the text instead of a table.
    void showNotice(const QString& text);
    // Called once the loader is done, before tableLoaded.
    virtual void tableFinished() {}
    const char* myName() const { return name; }
    QString commandOf(const ActionEvent& event) const;

    LanguageBundle::Ptr labels;
    QPointer<QWidget> parentWindow_;
    ActionListener* parentAL;

private:
    void loadSlice();
    void finishLoading();
    void applyOrientation();
    void sizeNewColumns(int first, int last);
    void fitColumnsToFirstRows();

    const char* name;
    QLabel* notice_ = nullptr;
    QLabel* status_ = nullptr;
    QTableView* table = nullptr;
    UserFormatTableModel* model = nullptr;
    UserFormatSortModel* sorter_ = nullptr;
    std::unique_ptr<PayloadTableLoader> loader_;
    bool slicePending_ = false;
};
