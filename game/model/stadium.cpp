/*
 * Makes stadium objects for the globe, either from given values with nation and club names looked
 * up and the result added to the list, or as a plain copy of a table row. The two differ in the
 * sign of the latitude, so they cannot be swapped freely.
 */
#include "game/model/stadium.h"

#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/nation.h"
#include "game/worldcore/row_reader.h"

TStadium::Ptr TStadium::Create(int id, const std::string& name, const std::string& fileName, int nation,
                               int capacity, float longitude, float latitude)
{
    auto s = std::make_shared<TStadium>();
    s->m_Id = id;
    s->m_Name = name;
    s->m_FileName = fileName;
    s->m_Nation = nation;
    s->m_Capacity = capacity;
    s->m_Longitude = longitude;
    // Negated here and not in FromRow: a stored 51.5 becomes -51.5. Values passed in must have the
    // stored sign, or the stadium lands in the wrong hemisphere.
    s->m_Latitude = -latitude;
    s->m_NationName = TNation::GetNationNameFromId(nation, 0);
    s->m_ClubName = ClubNamesOfStadium(id);
    return list.Append(std::move(s));
}

TStadium TStadium::FromRow(const TRowReader& row)
{
    TStadium s;
    s.m_Id = row.Int("id");
    s.m_Name = row.Text("name");
    s.m_FileName = row.Text("filename");
    s.m_Nation = row.Int("nation");
    s.m_Capacity = row.Int("capacity");
    s.m_Longitude = row.Float("longitude");
    s.m_Latitude = row.Float("latitude");
    return s;
}

std::string TStadium::ClubNamesOfStadium(int id)
{
    std::string names;
    TStatement st = db.Prepare("SELECT name, shortname FROM club WHERE stadium = ?", id);
    bool first = true;
    while (st.Ok() && st.Next()) {
        const std::string name = st.Text(0);
        if (first) {
            // A long name would not fit the panel.
            names += TextLen(name) > 16 ? st.Text(1) : name;
            first = false;
        } else {
            names += ", " + st.Text(1);
        }
    }
    return names;
}

int TStadium::Compare(const TStadium& other) const
{
    // Uses m_Distance, which Create leaves at 0, so distances must be set before sorting by this
    // key; other keys treat all stadiums as equal.
    if (m_SortBy == 23) return CompareKey(m_Distance, other.m_Distance);
    return 0;
}
