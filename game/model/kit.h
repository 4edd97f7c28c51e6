#pragma once
// One kit of a nation or club: style and four colour codes.
struct TKit {
    int m_Style = 0;
    int m_ShirtCol1 = 0;
    int m_ShirtCol2 = 0;
    int m_ShortsCol = 0;
    int m_SocksCol = 0;
};
