/*
 * Records the order in which life-cycle calls reach view controllers. Several controllers can be
 * given the same log, and their entries then interleave in call order, told apart by the name in
 * front.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uikit/UIViewController.hpp"

namespace vyn::test {

// A controller that writes each life-cycle call, prefixed with its name, into a shared log.
class RecordingController : public UIViewController {
public:
    // The log is shared, so it can be read after the controller is gone. It must not be null, as
    // recording writes to it unchecked.
    RecordingController(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override { record("viewDidLoad"); }
    void viewWillAppear(bool) override { record("viewWillAppear"); }
    void viewDidAppear(bool) override { record("viewDidAppear"); }
    void viewWillDisappear(bool) override { record("viewWillDisappear"); }
    void viewDidDisappear(bool) override { record("viewDidDisappear"); }
    void willMove(UIViewController* parent) override {
        UIViewController::willMove(parent);
        // A null parent means the controller is leaving its container.
        record(parent != nullptr ? "willMoveToParent" : "willMoveToNoParent");
    }
    void didMove(UIViewController* parent) override {
        record(parent != nullptr ? "didMoveToParent" : "didMoveToNoParent");
    }

private:
    // A controller named "home" logs "home.viewDidLoad".
    void record(const std::string& event) { log_->push_back(name_ + "." + event); }

    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace vyn::test
