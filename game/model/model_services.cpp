/*
 * Keeps one current pointer per interface, each starting at a null object, so callers get a usable
 * reference before anything is installed; installed objects are not owned and must outlive their
 * use here.
 */
#include "game/model/model_services.h"

namespace {
TModelWorldServices gNullWorld;
TModelUi gNullUi;
TModelMatch gNullMatch;
TModelWorldServices* gWorld = &gNullWorld;
TModelUi* gUi = &gNullUi;
TModelMatch* gMatch = &gNullMatch;
} // namespace

TModelWorldServices& ModelWorld() { return *gWorld; }
TModelUi& ModelUi() { return *gUi; }
TModelMatch& ModelMatch() { return *gMatch; }
void SetModelWorld(TModelWorldServices* services) { gWorld = services ? services : &gNullWorld; }
void SetModelUi(TModelUi* ui) { gUi = ui ? ui : &gNullUi; }
void SetModelMatch(TModelMatch* match) { gMatch = match ? match : &gNullMatch; }
