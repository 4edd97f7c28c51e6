#pragma once
// A stadium as the globe of the start and loading screens shows it: name,
// the clubs that play there, nation, capacity and place on the globe.
#include "game/model/class_list.h"

#include <memory>
#include <string>

class TRowReader;

class TStadium {
public:
    using Ptr = std::shared_ptr<TStadium>;

    int m_Id = 0;
    std::string m_Name;
    std::string m_FileName; // picture file name, stored only
    int m_Nation = 0;
    std::string m_NationName;
    std::string m_ClubName; // the clubs playing there, joined by ", "
    int m_Capacity = 0;
    float m_Longitude = 0.0f;
    float m_Latitude = 0.0f; // the stored latitude negated, as the globe turns
    int m_ScreenX = 0, m_ScreenY = 0;
    float m_Distance = 0.0f;
    int m_InView = 0;

    static inline TClassList<TStadium> list;
    // 23: the nearer stadium (smaller m_Distance) first.
    static inline int m_SortBy = 0;

    // Stores the values (latitude negated), looks up the nation's name and
    // the clubs playing there, and appends the stadium to the list.
    static Ptr Create(int id, const std::string& name, const std::string& fileName, int nation, int capacity,
                      float longitude, float latitude);
    // The stored values of a row of table stadium (not added to the list;
    // latitude as stored).
    static TStadium FromRow(const TRowReader& row);
    // The clubs of the stadium in row order: the first by name (its short
    // name when the name is longer than 16 characters), the others by short
    // name, joined by ", ".
    static std::string ClubNamesOfStadium(int id);

    int Compare(const TStadium& other) const;
};
