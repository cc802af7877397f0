#pragma once
// A component whose values can be wrong together in a way no single field's reading sees (a box
// with nothing inside, a ring of a negative number of pickups). Once a scene or template file is
// built and its references resolved, the loader asks every such component; each problem becomes
// a `FILE: PATH.field: message` error and the file does not load.

#include <string>
#include <vector>

namespace engine {

class GameObject;

struct LoadProblem {
    std::string field;    // the registered field the problem is about
    std::string message;  // what is wrong, in the designer's words
};

class ILoadCheck {
public:
    virtual ~ILoadCheck() = default;

    virtual void CheckLoaded(std::vector<LoadProblem>& problems) const = 0;

    // What only the scene as a whole can show: a piece that another object of the level must
    // name (a boss no arena trigger calls out). Asked of scene files only, never of a template
    // file, which holds one piece without the level around it. roots are the file's top objects.
    virtual void CheckLoadedInScene(const std::vector<GameObject*>& /*roots*/,
                                    std::vector<LoadProblem>& /*problems*/) const {}
};

}  // namespace engine
