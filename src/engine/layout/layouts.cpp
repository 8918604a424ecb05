/*
 * Builds a widget tree once for each path, keeps it in `models_` as a model and gives every caller
 * a clone, so that changes to a clone's own nodes leave the model alone.
 */
#include "engine/layout/layouts.h"

#include "engine/graphics/assets.h"
#include "engine/layout/widget_factory.h"
#include "engine/scene/stage.h"

namespace ember {

Layouts::Layouts(Stage& stage) : stage_(stage) {}

Layouts::~Layouts() = default;

Ptr<Node> Layouts::load(const std::string& path) {
    if (const auto known = models_.find(path); known != models_.end()) return known->second->clone();
    if (!source_) source_ = std::make_unique<LayoutSource>(stage_.assets.resources, translate_);

    const auto model = makeWidget(stage_, source_->read(path));
    if (model->name().empty()) model->setName(path);
    // Sized as if on the scene, so that code can measure its widgets straight away.
    const Size room = stage_.sceneArea().size();
    // Only an axis that fills gets the room's length; the other is left open.
    const auto filled = [](const AxisPlacement& axis, double length) {
        return axis.extent == Extent::Fill ? std::optional(length) : std::nullopt;
    };
    model->arrange({filled(model->placement().x, room.width), filled(model->placement().y, room.height)});
    models_[path] = model;
    return model->clone();
}

void Layouts::setTranslator(std::function<std::string(const std::string&)> translate) {
    translate_ = std::move(translate);
    // The models and the source hold the old translator's work, so both go and are made again at
    // the next load.
    purge();
}

void Layouts::purge() {
    source_.reset();
    models_.clear();
}

} // namespace ember
