#pragma once

#include <map>

#include "engine/scene/node.h"

namespace ember {

class LayoutSource;

/// Makes widget trees from layout files (see content/README.md). A file is read once and then cloned.
class Layouts {
public:
    explicit Layouts(Stage& stage);
    ~Layouts();

    /// Throws, naming the file and the place, when the layout is broken.
    Ptr<Node> load(const std::string& path);

    /// Every text of a layout goes through `translate`.
    void setTranslator(std::function<std::string(const std::string&)> translate);
    /// Forgets every file, as after the search path has changed.
    void purge();

private:
    Stage& stage_;
    std::function<std::string(const std::string&)> translate_;
    std::unique_ptr<LayoutSource> source_;
    std::map<std::string, Ptr<Node>> models_;
};

} // namespace ember
