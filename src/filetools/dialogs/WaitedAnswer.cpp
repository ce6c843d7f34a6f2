/*
 * Turns a callback-driven box into a blocking call by running a local event loop that the box's
 * action ends.
 */
#include "filetools/dialogs/WaitedAnswer.h"

#include "utils/gui/dialogs/ShowOptionDialog.h"

#include <QEventLoop>
#include <QPointer>

namespace {

class AnswerWait : public ActionListener {
public:
    void actionPerformed(const ActionEvent&) override { loop.quit(); }
    QEventLoop loop;
};

} // namespace

int WaitedAnswer::of(const std::function<ShowOptionDialog*(ActionListener*)>& make) {
    AnswerWait wait;
    QPointer<ShowOptionDialog> box = make(&wait);
    // A box already answered must not start the loop: its quit would have come too early to end
    // it.
    if (box && !box->isAnswered())
        wait.loop.exec();
    const int response = box ? box->getResponse() : OptionPaneDialog::CLOSED_OPTION;
    if (box)
        box->deleteLater();
    return response;
}
