#pragma once
// Engine objects cross the API as shared references: a caller may keep one
// after the object was freed, and the freed object is then inert.
#include <list>
#include <memory>

namespace e3d {

class TEntity;
class TBrush;
class TTexture;
class TSurface;

using EntityPtr = std::shared_ptr<TEntity>;
using BrushPtr = std::shared_ptr<TBrush>;
using TexturePtr = std::shared_ptr<TTexture>;
using SurfacePtr = std::shared_ptr<TSurface>;
using EntityList = std::list<EntityPtr>;

} // namespace e3d
