/*
 * Exercises the dependency container from outside: a recipe given to DI::lazy binds factories on a
 * DIBuilder, and a lookup by type and optional tag gives a DIResult that holds either a shared
 * instance or a DIError. The fixture tests share one module whose counters show when the recipe
 * and the driver factory ran. The remaining tests build their own containers for threads,
 * overriding, tag prefixes and failing factories. Serial numbers start at 1, so a driver's serial
 * tells which factory call, or which of two bindings, made it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "di/DI.hpp"

namespace vyn {
namespace {

using testing::HasSubstr;

// The factories below set serial to 1 or more, so a 0 would mean a driver that none of them
// numbered.
struct Driver {
    int serial = 0;
};

struct Store {
    explicit Store(std::shared_ptr<Driver> driver) : driver(std::move(driver)) {}
    std::shared_ptr<Driver> driver;
};

// No recipe here binds this type, so looking it up has to fail. Its name is also expected in the
// error message, so renaming it means changing that check too.
struct Unbound {};

// A container that imports a module of the layer's database shape: a tagged provider and an untagged
// singleton built from it.
class DIStoreModuleTest : public testing::Test {
protected:
    std::atomic<int> driversMade = 0;
    std::atomic<int> recipeRuns = 0;
    // The recipe and the driver factory capture the fixture and write its counters, so the
    // counters are declared first. Members are destroyed in reverse order, which lets the
    // container and the module go before the counters they refer to.
    DIModule module{"database", [this](DIBuilder& builder) {
                        ++recipeRuns;
                        builder.bindProvider<Driver>("driver", [this](DI&) {
                            return std::make_shared<Driver>(Driver{++driversMade});
                        });
                        builder.bindSingleton<Store>([](DI& container) -> DIResult<std::shared_ptr<Store>> {
                            // The store's factory uses the container it is handed, and passes a
                            // failed lookup on as its own error instead of throwing.
                            auto driver = container.instance<Driver>("driver");
                            if (!driver) {
                                return driver.error();
                            }
                            return std::make_shared<Store>(*driver);
                        });
                    }};
    // The import is written here but runs with the first lookup, by which time the whole fixture
    // is constructed.
    std::shared_ptr<DI> container = DI::lazy([this](DIBuilder& builder) { builder.importModule(module); });
};

TEST_F(DIStoreModuleTest, ProvidersMakeANewInstanceEachTimeAndSingletonsOnlyOnce) {
    auto first = container->instance<Driver>("driver");
    auto second = container->instance<Driver>("driver");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);

    auto store = container->instance<Store>();
    ASSERT_TRUE(store);
    EXPECT_EQ(container->instance<Store>().value(), *store);
    // The two direct lookups took serials 1 and 2, so the store's driver is number 3. The second
    // store lookup reuses the instance, which keeps the total at 3.
    EXPECT_EQ((*store)->driver->serial, 3) << "the singleton looked its driver up once";
    EXPECT_EQ(driversMade, 3);
}

TEST_F(DIStoreModuleTest, NothingIsBuiltBeforeTheFirstLookupAndTheRecipeRunsOnce) {
    // The fixture has already made the container at this point, so a count of 0 shows that making
    // it does not run the recipe.
    EXPECT_EQ(recipeRuns, 0);

    (void)container->instance<Store>();
    (void)container->instance<Unbound>();
    // The second lookup fails for want of a binding, and even that must not run the recipe again.
    EXPECT_EQ(recipeRuns, 1);
}

TEST_F(DIStoreModuleTest, ALookupThatFindsNoBindingGivesNotFound) {
    struct Case {
        const char* what;
        DIResult<bool> found;
    };
    // Reduces results of different types to DIResult<bool>, keeping the error, so that all cases
    // fit in one vector.
    auto lookup = [](auto result) { return result ? DIResult<bool>(true) : DIResult<bool>(result.error()); };
    const std::vector<Case> cases{
        {"unbound type", lookup(container->instance<Unbound>())},
        {"bound type without its tag", lookup(container->instance<Driver>())},
        {"bound type with another tag", lookup(container->instance<Store>("driver"))},
    };
    for (const auto& c : cases) {
        // An assertion rather than an expectation, because the next line reads the error and a
        // successful result has none to read.
        ASSERT_FALSE(c.found) << c.what;
        EXPECT_EQ(c.found.error().kind, DIError::Kind::notFound) << c.what;
    }
    EXPECT_THAT(container->instance<Unbound>().error().message, HasSubstr("Unbound"));
    EXPECT_THAT(container->instance<Driver>("other").error().message, HasSubstr("tagged \"other\""));
}

TEST(DITest, ASingletonIsMadeOnceWhenManyThreadsAskTogether) {
    std::atomic<int> made = 0;
    auto container = DI::lazy([&](DIBuilder& builder) {
        builder.bindSingleton<Driver>([&](DI&) {
            // Keeps the first creation in progress for a while, so that the other threads are
            // likely to ask before it is done. With an instant factory the first thread could
            // finish before the next one starts, and the race would go untested.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return std::make_shared<Driver>(Driver{++made});
        });
    });
    std::vector<std::shared_ptr<Driver>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element and the vector keeps its size, so no lock is needed.
        // The index is captured by value because the loop goes on changing it.
        threads.emplace_back([&, i] { seen[i] = container->instance<Driver>().value(); });
    }
    // All threads are joined before the instances are compared, since reading an element while its
    // thread may still write it would be a data race.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(made, 1);
    for (const auto& driver : seen) {
        EXPECT_EQ(driver, seen.front());
    }
}

TEST(DITest, ABindingMayReplaceAnotherOnlyWhereOverridingIsAllowed) {
    // Binds the same type twice without a tag. The second binding makes serial 2, so the serial
    // found later shows which one won.
    auto twoDrivers = [](Overriding silent) {
        return DIModule(
            "drivers",
            [](DIBuilder& builder) {
                builder.bindProvider<Driver>([](DI&) { return std::make_shared<Driver>(Driver{1}); });
                builder.bindProvider<Driver>([](DI&) { return std::make_shared<Driver>(Driver{2}); });
            },
            silent);
    };
    auto forbidden = twoDrivers(Overriding::forbidden);
    auto silent = twoDrivers(Overriding::allowed);

    // Making the container succeeds even with the forbidden double binding; the error comes out of
    // the first lookup.
    auto refused = DI::lazy([&](DIBuilder& builder) { builder.importModule(forbidden); });
    auto result = refused->instance<Driver>();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, DIError::Kind::overriding);
    EXPECT_THAT(result.error().message, HasSubstr("module \"drivers\""));

    auto bySilentModule = DI::lazy([&](DIBuilder& builder) { builder.importModule(silent); });
    EXPECT_EQ(bySilentModule->instance<Driver>().value()->serial, 2);

    // The module itself still forbids overriding, but permission given at the import is enough,
    // and the later binding wins again.
    auto byImport =
        DI::lazy([&](DIBuilder& builder) { builder.importModule(forbidden, Overriding::allowed); });
    EXPECT_EQ(byImport->instance<Driver>().value()->serial, 2);
}

TEST(DITest, AModulePrefixIsPutBeforeItsTags) {
    DIModule prefixed(
        "prefixed",
        [](DIBuilder& builder) {
            // Bound as "driver" in a module with the prefix "vyn.", the provider is found under
            // "vyn.driver" and no longer under the bare tag.
            builder.bindProvider<Driver>("driver", [](DI&) { return std::make_shared<Driver>(Driver{1}); });
        },
        Overriding::forbidden, "vyn.");
    auto container = DI::lazy([&](DIBuilder& builder) { builder.importModule(prefixed); });
    EXPECT_TRUE(container->instance<Driver>("vyn.driver"));
    EXPECT_FALSE(container->instance<Driver>("driver"));
}

TEST(DITest, FailingFactoriesGiveAnErrorInsteadOfAnInstance) {
    struct Loop {};
    auto container = DI::lazy([](DIBuilder& builder) {
        builder.bindProvider<Driver>(
            "throws", [](DI&) -> std::shared_ptr<Driver> { throw std::runtime_error("no disk"); });
        builder.bindProvider<Driver>("empty", [](DI&) { return std::shared_ptr<Driver>(); });
        // Nothing is bound under "missing". The store's lookup is expected to report notFound, so
        // an error returned by a factory keeps its kind and is not turned into creationFailed.
        builder.bindSingleton<Store>([](DI& container) -> DIResult<std::shared_ptr<Store>> {
            auto driver = container.instance<Driver>("missing");
            if (!driver) {
                return driver.error();
            }
            return std::make_shared<Store>(*driver);
        });
        // The factory asks for the very singleton being made. The container has to notice this and
        // give dependencyLoop, where plain recursion or a lock held during creation would never
        // return.
        builder.bindSingleton<Loop>(
            [](DI& container) -> DIResult<std::shared_ptr<Loop>> { return container.instance<Loop>(); });
    });

    // The exception must not escape the lookup; its text is carried in the error's message.
    auto thrown = container->instance<Driver>("throws");
    ASSERT_FALSE(thrown);
    EXPECT_EQ(thrown.error().kind, DIError::Kind::creationFailed);
    EXPECT_THAT(thrown.error().message, HasSubstr("no disk"));

    // A factory that returns a null pointer counts as failed, so a successful result does not hold
    // null.
    auto empty = container->instance<Driver>("empty");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().kind, DIError::Kind::creationFailed);

    auto missing = container->instance<Store>();
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, DIError::Kind::notFound);

    auto loop = container->instance<Loop>();
    ASSERT_FALSE(loop);
    EXPECT_EQ(loop.error().kind, DIError::Kind::dependencyLoop);
}

}  // namespace
}  // namespace vyn
