/*
 * Makes nodes that carry no geometry: creating and copying both return null for a dead parent, and
 * copying also for a freed source.
 */
#include "engine3d/scene/pivot.h"

namespace e3d {

EntityPtr TPivot::CreatePivot(const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    auto piv = std::make_shared<TPivot>();
    piv->Attach("Pivot", parent);
    return piv;
}

EntityPtr TPivot::CopyEntity(const EntityPtr& parent)
{
    if (freed || Dead(parent)) return nullptr;
    auto piv = std::make_shared<TPivot>();
    CopyEntityFrame(piv, parent);
    return piv;
}

} // namespace e3d
