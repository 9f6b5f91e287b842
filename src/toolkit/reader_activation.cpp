#include "toolkit/reader_activation.h"

#include <QAccessible>
#include <QPointer>

#include <utility>
#include <vector>

namespace orvandel {

namespace {

// Qt tells its observers when assistive technology starts or stops
// listening (over AT-SPI on Linux); QAccessible::isActive() says whether it
// listens now.
class ReaderActivation final : public QAccessible::ActivationObserver {
public:
    ReaderActivation() { QAccessible::installActivationObserver(this); }

    bool listening() const { return listening_ || QAccessible::isActive(); }

    void add(QObject* owner, std::function<void()> setUp)
    {
        // Windows closed since their set-up was put off need it no more.
        std::erase_if(waiting_, [](const Waiting& waiting) { return waiting.first.isNull(); });
        waiting_.emplace_back(owner, std::move(setUp));
    }

    void accessibilityActiveChanged(bool active) override
    {
        listening_ = active;
        if (!active)
            return;
        const std::vector<Waiting> waiting = std::exchange(waiting_, {});
        for (const auto& [owner, setUp] : waiting) {
            if (owner)
                runUnannounced(setUp);
        }
    }

    static void runUnannounced(const std::function<void()>& setUp)
    {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        setUp();
        QAccessible::installUpdateHandler(previous);
    }

private:
    using Waiting = std::pair<QPointer<QObject>, std::function<void()>>;
    std::vector<Waiting> waiting_;
    bool listening_ = false;
};

ReaderActivation& readerActivation()
{
    static ReaderActivation activation;
    return activation;
}

// Watching from the moment the program loads: assistive technology may start
// before the first window is built.
[[maybe_unused]] const ReaderActivation& kWatching = readerActivation();

} // namespace

void whenReadersListen(QObject* owner, std::function<void()> setUp)
{
    ReaderActivation& activation = readerActivation();
    if (activation.listening())
        setUp(); // the window is being built: nothing has been announced of it yet
    else
        activation.add(owner, std::move(setUp));
}

} // namespace orvandel
