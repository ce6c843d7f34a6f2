#pragma once

#include <QEvent>
#include <QObject>

namespace tolvex::test {

// Notes the first paint of the widget it is installed on: benchmarks time a view until it shows.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace tolvex::test
