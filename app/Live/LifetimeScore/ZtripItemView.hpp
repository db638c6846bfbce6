#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;
class ZSeparator;

// The value pair of the trip-performance box: "Kms" over the distance, a hairline, "Trips" over the count.
class ZtripItemView : public ZUIView {
public:
    ZtripItemView(std::string kms, std::string trips);

    const std::shared_ptr<ZLabel>& kmDataLabel() const { return kmDataLabel_; }
    const std::shared_ptr<ZLabel>& tripsDataLabel() const { return tripsDataLabel_; }

private:
    std::shared_ptr<ZLabel> makePlaceholder(const std::string& text);
    std::shared_ptr<ZLabel> makeValue(const std::string& text, ZLabel& placeholder);

    std::shared_ptr<ZLabel> kmPlaceholderLabel_;
    std::shared_ptr<ZLabel> kmDataLabel_;
    std::shared_ptr<ZSeparator> seperator_;
    std::shared_ptr<ZLabel> tripsPlaceHolderLabel_;
    std::shared_ptr<ZLabel> tripsDataLabel_;
    std::string kmsText_;
    std::string tripsText_;
};

}  // namespace vyn
