#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QLabel;

// A small window that counts down once per second and closes itself at the end, while its owner takes
// no input (the monitoring tools show it while their workers start). The user cannot close it.
class CountDownTimerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "CountDownTimerDialog";
    // The tick period; tests may make it shorter.
    static inline int tickMs = 1000;

    CountDownTimerDialog(int count, const QString& firstText, const QString& secondText, QWidget* owner);

    // The labels' object names.
    static constexpr const char* COUNT_NAME = "countdown.count";
    static constexpr const char* FIRST_NAME = "countdown.first";
    static constexpr const char* SECOND_NAME = "countdown.second";

    // The timer's listener: shows the count and lowers it; below 1 it closes the dialog.
    class CountDownTimer {
    public:
        CountDownTimer(int count, QLabel* countLabel, CountDownTimerDialog* dialog)
            : count_(count), countLabel_(countLabel), dialog_(dialog) {}
        void actionPerformed();
        int getCount() const { return count_; }

    private:
        int count_;
        QLabel* countLabel_;
        CountDownTimerDialog* dialog_;
    };

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void finish();

    QPointer<QWidget> parent_;
    QTimer cdt_;
    QLabel* countLabel_ = nullptr;
    QLabel* firstLabel_ = nullptr;
    QLabel* secondLabel_ = nullptr;
    std::unique_ptr<CountDownTimer> timer_;
};
