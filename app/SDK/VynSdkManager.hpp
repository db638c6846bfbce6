#pragma once

#include <functional>
#include <memory>
#include <string>

#include "uikit/UIViewController.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {

// The framework's public entry. The host, on its main thread, stores its merchant pair with `configure`,
// then calls `initilizeSDK` with a screen that sits in a navigation controller: the merchant user is
// validated (a valid pair logs the user in), the diagnostic events are set up, and the first screen is
// pushed on that navigation controller: the permission screen, behind an alert naming the missing
// permissions, or the home screen (a home screen already on the stack is gone back to and fetches again
// instead of getting a second one). `logout` clears the stored login and changes no screen.
class VynSdkManager {
public:
    using Completion = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    static VynSdkManager& shared();

    VynSdkManager(const VynSdkManager&) = delete;
    VynSdkManager& operator=(const VynSdkManager&) = delete;

    const std::shared_ptr<VynCoreVYNStorage>& storageManager() const { return storageManager_; }
    const std::shared_ptr<VynCoreVYNLoginVM>& loginVM() const { return loginVM_; }

    // Stores both; they stay until overwritten (logout clears the token).
    void configure(const std::string& merchantId, const std::string& userToken);
    // `completion` runs only when the validation fails, with its error; nothing else happens then.
    void initilizeSDK(std::shared_ptr<UIViewController> viewController, Completion completion);
    void logout();

private:
    VynSdkManager();

    static bool isPermissionMissing();
    static void showPermissionScreen(const std::shared_ptr<UIViewController>& viewController);
    static void showHomeScreen(const std::shared_ptr<UIViewController>& viewController);

    std::shared_ptr<VynCoreVYNStorage> storageManager_;
    std::shared_ptr<VynCoreVYNLoginVM> loginVM_;
};

}  // namespace vyn
