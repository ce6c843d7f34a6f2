// The flood into one bare topic view (no main window around it); see TopicFlood.h.
#include "TopicFlood.h"

#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "support/TestProfiles.h"

#include <memory>

// Hands the flood runner a factory that loads the labels once and returns an opener, which builds
// a fresh view for each port and topic it is given. The runner then sees the view only through
// three functions: is it connected, how many rows has it, stop it.
int main(int argc, char** argv) {
    using namespace tolvex::bench;
    return runTopicFloodBench(argc, argv, QStringLiteral("one topic view"), [] {
        auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        return OpenReceiver([labels](quint16 port, const QString& topic, bool shown) {
            auto profile = tolvex::test::testProfile(port, 4, QStringLiteral("bench-") + topic.section('/', -1));
            auto view =
                std::make_shared<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 0, false), *profile,
                                           nullptr, nullptr, nullptr, nullptr, labels, nullptr, nullptr);
            view->resize(1000, 700);
            if (shown)
                view->show();
            // Each function holds a shared pointer to the view, so it lives as long as the
            // receiver does. A client ID that is no longer empty serves as the sign of readiness.
            return FloodReceiver{[view] { return !view->getITA().getClientId().isEmpty(); },
                                 [view] { return view->getModel()->rowCount(); }, [view] { view->stopPlease(); }};
        });
    });
}
