#pragma once
// A continent: the confederation that runs continental competitions.
#include "game/model/class_list.h"

#include <memory>
#include <string>

class TRowReader;

class TContinent {
public:
    using Ptr = std::shared_ptr<TContinent>;

    int m_Id = 0;
    std::string m_Name;
    std::string m_TLA;
    std::string m_Continentality;
    std::string m_FederationName;
    std::string m_FederationShortName;
    int m_Strength = 0;

    // The loaded continents.
    static inline TClassList<TContinent> list;

    static Ptr Create(int id, const std::string& name, const std::string& tla, const std::string& continentality,
                      const std::string& federationName, const std::string& federationShortName, int strength);
    // Refills the list from the table continent.
    static void SelectContinentsAll();
    // A continent from a row of table continent (not added to the list).
    static TContinent FromRow(const TRowReader& row);
};
