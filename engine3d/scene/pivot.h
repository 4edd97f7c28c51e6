#pragma once
// An invisible node that groups and moves its children.
#include "engine3d/scene/entity.h"

namespace e3d {

class TPivot : public TEntity {
public:
    static EntityPtr CreatePivot(const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;
    void Update() override {}
};

} // namespace e3d
