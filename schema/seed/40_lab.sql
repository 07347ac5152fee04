-- First-run test groups of the laboratory (README, "Seeded first-run data"): the result entry's
-- group filter lists the 'Test Group' rows; a site keeps this table outside the program.

INSERT INTO lab_grptst (GroupType, ItemType) VALUES
  ('Test Group', 'Haematology'),
  ('Test Group', 'Biochemistry'),
  ('Test Group', 'Microbiology'),
  ('Test Group', 'Serology');

-- The laboratory's first godown (README, "Seeded first-run data"): a stock voucher names one.
INSERT INTO godown (GdID, GdName, dsable) VALUES (0, 'Lab Main Store', 0);
