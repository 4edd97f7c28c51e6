/*
 * Loads the table continent into the shared list. SelectContinentsAll empties the list, reads each
 * row into a temporary through FromRow and passes its fields to Create, which builds the shared
 * object and appends it. Nothing here writes to the database.
 */
#include "game/model/continent.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/worldcore/row_reader.h"

// Appends without looking for an existing id, so a second call with the same id gives a second
// entry.
TContinent::Ptr TContinent::Create(int id, const std::string& name, const std::string& tla,
                                   const std::string& continentality, const std::string& federationName,
                                   const std::string& federationShortName, int strength)
{
    auto c = std::make_shared<TContinent>();
    c->m_Id = id;
    c->m_Name = name;
    c->m_TLA = tla;
    c->m_Continentality = continentality;
    c->m_FederationName = federationName;
    c->m_FederationShortName = federationShortName;
    c->m_Strength = strength;
    return list.Append(std::move(c));
}

TContinent TContinent::FromRow(const TRowReader& row)
{
    TContinent c;
    c.m_Id = row.Int("id");
    c.m_Name = row.Text("name");
    c.m_TLA = row.Text("tla");
    c.m_Continentality = row.Text("continentality");
    c.m_FederationName = row.Text("federationname");
    c.m_FederationShortName = row.Text("federationshortname");
    c.m_Strength = row.Int("strength");
    return c;
}

void TContinent::SelectContinentsAll()
{
    AppLog("SelectContinents");
    // Without this a second load would add every continent again.
    list.Clear();
    TStatement st(db, "SELECT * FROM continent");
    // One reader serves the whole loop, as it reads whichever row the statement stands on.
    const TRowReader row(st);
    while (st.Next()) {
        const TContinent c = FromRow(row);
        Create(c.m_Id, c.m_Name, c.m_TLA, c.m_Continentality, c.m_FederationName, c.m_FederationShortName,
               c.m_Strength);
    }
}
