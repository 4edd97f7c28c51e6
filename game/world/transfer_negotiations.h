#pragma once
// One day of the computer clubs' transfer market: a few listed players are
// sold outright and every club's first shortlist row moves one stage on
// (offer, answer, personal terms, completion), with news where it matters.

int UpdateTransferNegotiations();
