-- First-run list entries of the embedded default (README, "Seeded first-run data"), which a site
-- enters outside the program: a store transfer category, the venues as the reports list them, the
-- college's courses and the seeded year's session, and one bank account in each venue's books.

INSERT INTO ac_vouchertypes (atid, VDESC, Vtp) VALUES
  (0, 'Inter Store Transfer', 'Transfer'),
  (1, 'Hospital', 'vnu'),
  (2, 'College', 'vnu'),
  (3, 'General Store', 'vnu'),
  (4, 'MBBS', 'Program'),
  (5, 'BDS', 'Program'),
  (6, '2017-2018', 'Seson');

-- Main code 16 holds the bank accounts; the fee challan lists those of the venue signed in to.
INSERT INTO ac_subcodes_party (SrNo, Mainid, CntID, SubID, SubDes, Vnu) VALUES
  (1, '16', '01', '0001', 'Hospital Bank Account', 'Hospital'),
  (2, '16', '01', '0001', 'College Bank Account', 'College'),
  (3, '16', '01', '0001', 'General Store Bank Account', 'General Store');
