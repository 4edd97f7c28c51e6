#pragma once
// The null versions of the ports between the layers must not stand in for a
// built rule silently: a member whose real version exists calls
// NullMemberReached with its name. The name is logged once per run; a debug
// build run with TVL_STRICT_PORTS set in the environment stops there, so a
// test run that reaches one fails.
#include <string>
#include <vector>

void NullMemberReached(const char* name);
// The names reached so far, in order (each once).
std::vector<std::string> NullMembersReached();
void ClearNullMembersReached();
