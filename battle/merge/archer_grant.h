#pragma once

#include "framework/config/e_unit_nation.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Keldrath_Game {

// An archer granted outside a fight (a reward, a bought pack): onto a free cell of the scene's board, else into
// the board's storage; with no board in the scene, into the storage of the board record in `store`, saved at
// once, where the next board finds it. Nothing granted is lost for want of a board.
void GrantArcher(Template::Scriptable::AbstractSavesDataObject* store, int level, EUnitNation nation);

}  // namespace Keldrath_Game
