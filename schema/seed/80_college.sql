-- One default application form series for each seeded programme and the seeded session, so that a new
-- site can sell prospectuses at once.
INSERT INTO clg_frmseries (SrNo, Frm, FTo, Sson, Prog, Eby, Dflt) VALUES
  (0, 0, 0, '2017-2018', 'MBBS', 'setup', 1),
  (1, 0, 0, '2017-2018', 'BDS', 'setup', 1);
