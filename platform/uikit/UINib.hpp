#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Bundle.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// An interface file ("name.nib") of a bundle. This platform reads no interface-file format and the
// framework builds every view in code, so an interface file found in a bundle holds no objects here.
class UINib {
public:
    // The interface file `name` of `bundle`; nullptr when the bundle has none.
    static std::shared_ptr<UINib> make(const std::string& name, const Bundle& bundle);

    explicit UINib(URL url) : url_(std::move(url)) {}
    const URL& url() const { return url_; }

    // The file's top-level objects, in file order.
    std::vector<std::shared_ptr<NSObject>> instantiate() const { return {}; }

private:
    URL url_;
};

}  // namespace vyn
