/*
 * Turns the framework's asynchronous fetches into one blocking call and keeps the results by trip
 * id. fetch() first loads the trip list, which creates the entries, and then adds alert counts to
 * those entries for the ids asked for. Each request goes through answered(), which runs the main
 * run loop until the completion fires or the timeout passes. of() then answers from the stored map
 * without another request.
 */
#include "TripScores.hpp"

#include <chrono>
#include <memory>

#include "dispatch/RunLoop.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"
#include "vyncore/VynCoreVYNTripAlertVM.hpp"
#include "vyncore/VynCoreVYNTripVM.hpp"

namespace vyn {
namespace {

// Real time a reply may take before the host stops waiting for it.
constexpr auto kReplyTimeout = std::chrono::seconds(30);

// Starts a fetch whose completion carries one error and runs the loop until it answers; true on success.
template <class Start>
bool answered(Start start) {
    // The outcome is shared with the completion because a reply may arrive after the timeout, when
    // this frame is gone. Empty means no answer yet, which ends as false just like an error.
    auto outcome = std::make_shared<std::optional<bool>>();
    start([outcome](const std::shared_ptr<VynCoreVYNError>& error) { *outcome = error == nullptr; });
    RunLoop::main().runUntil([&] { return outcome->has_value(); }, kReplyTimeout);
    return outcome->value_or(false);
}

}  // namespace

bool TripScores::fetch(const std::vector<std::string>& tripIds) {
    const auto environment = VynCoreVYNEnvironment::testing();
    auto list = std::make_shared<VynCoreVYNTripVM>();
    if (!answered([&](auto done) { list->fetchListCarEnvironment(*environment, false, done); })) {
        return false;
    }
    const auto rows = list->listData();
    for (std::size_t i = 0; i < rows->count(); ++i) {
        const auto row = rows->objectAtIndex(i);
        if (!row->id()) {
            continue;
        }
        // The entry is created even for an unscored row, which lets of() tell a trip without a
        // score from one the server did not list.
        auto& score = scores_[*row->id()];
        if (row->isScored().value_or(false)) {
            score.score = row->driverScore();
        }
        score.band = row->category() ? row->category()->name() : "";
    }
    for (const auto& id : tripIds) {
        const auto found = scores_.find(id);
        // An id the list did not hold gets no alert request and no entry.
        if (found == scores_.end()) {
            continue;
        }
        auto alerts = std::make_shared<VynCoreVYNTripAlertVM>(id);
        // A failed alert request costs only that trip's alerts: its score and band stay, and the
        // loop goes on to the next id.
        if (!answered([&](auto done) { alerts->fetchAlertListCarEnvironment(*environment, false, done); })) {
            continue;
        }
        for (const auto& alert : alerts->filteredAlerts()) {
            if (alert->type()) {
                ++found->second.alerts[alert->type()->name()];
            }
        }
    }
    return true;
}

std::optional<TripScores::Score> TripScores::of(const std::string& tripId) const {
    const auto found = scores_.find(tripId);
    if (found == scores_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace vyn
