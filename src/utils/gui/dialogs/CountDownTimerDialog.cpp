/*
 * Shows a number that falls once per tick and then removes its own window. The constructor builds
 * the labels, shows the dialog and starts a repeating timer; its ticks run
 * CountDownTimer::actionPerformed, which holds the count and calls finish once it is below 1. The
 * dialog deletes itself through deleteLater, so it must be created with new and a caller must not
 * use a bare pointer to it after the end.
 */
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/Logger.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>

namespace {
QLabel* centred(const QString& text, const QFont& font, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}
} // namespace

CountDownTimerDialog::CountDownTimerDialog(int count, const QString& firstText, const QString& secondText,
                                           QWidget* owner)
    : QDialog(owner), parent_(owner) {
    Logger::log(MY_NAME, "<init>", "count=" + QString::number(count));
    countLabel_ =
        centred(QString::number(count), FontUtils::familyOrApplicationBold(QStringLiteral("Impact"), 48), COUNT_NAME);
    const QFont textFont = FontUtils::familyOrApplicationBold(QStringLiteral("Verdana"), 20, QFont::Bold);
    firstLabel_ = centred(firstText, textFont, FIRST_NAME);
    auto* texts = new QVBoxLayout;
    texts->addWidget(firstLabel_);
    // A null second text leaves the label out, while an empty one still adds an empty row.
    if (!secondText.isNull()) {
        secondLabel_ = centred(secondText, textFont, SECOND_NAME);
        texts->addWidget(secondLabel_);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(countLabel_, 1);
    layout->addLayout(texts);

    timer_ = std::make_unique<CountDownTimer>(count, countLabel_, this);
    cdt_.setInterval(tickMs);
    connect(&cdt_, &QTimer::timeout, this, [this] { timer_->actionPerformed(); });

    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
        setWindowModality(Qt::WindowModal);
    }
    show();
    cdt_.start();
    QTimer::singleShot(0, this, [this] { timer_->actionPerformed(); }); // the first tick comes at once
}

// With a count of 3 the calls show 3, 2 and 1, and the fourth, three periods after the first,
// closes the dialog.
void CountDownTimerDialog::CountDownTimer::actionPerformed() {
    Logger::log(MY_NAME, "CountDownTimer:actionPerformed", "count=" + QString::number(count_));
    if (count_ >= 1) {
        countLabel_->setText(QString::number(count_));
        --count_;
        return;
    }
    dialog_->finish();
}

// Runs inside a call on timer_, which the dialog owns, so deletion waits for the event loop.
void CountDownTimerDialog::finish() {
    cdt_.stop();
    hide();
    deleteLater();
}

void CountDownTimerDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}
